#pragma once
// The "crates" section: the player's crate slots in configuration order, each saved
// as {"uid", "cnt"} (bought crates waiting) or {"uid", "rdy"} (the advert slot's next
// ready second). Crate rewards find their slot here.
#include "core/Signal.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/root/ProgressComponent.h"

namespace Tarvok::Progress {

class ChestsCollection : public ProgressComponent {
public:
    explicit ChestsCollection(GameProgress& progress);

    const std::vector<core::Ref<ChestSlot>>& Slots() const { return slots_; }
    const ChestsCollectionPrefab& Config() const { return *config_; }
    // Throws "Unknown crate <uid>".
    ChestConfig& GetCrateData(int32_t uid) const { return config_->GetCrateData(uid); }
    ChestSlot* GetSlotByCrateUid(int32_t crateUid) const;
    ChestSlot* GetSlotBySlotUid(int32_t slotUid) const;

    // Raised inside every single opening; a handler may replace the reward.
    core::Signal<CrateOpeningRequest&> OnOpeningRequest;

    void InitNew() override;
    void Parse(const core::Json& map) override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    void Update() override;
    void PushRequest(NotificationRequest& request) override;
    std::string ClassName() const override { return "Tarvok::Progress::ChestsCollection"; }

private:
    core::Ref<ChestsCollectionPrefab> config_;
    std::vector<core::Ref<ChestSlot>> slots_;
};

} // namespace Tarvok::Progress
