#pragma once
// The "hangar" section: one slot per plane with its opened flag, and the active
// plane that goes into battle. The first plane is opened for everyone on the frame
// after the section starts.
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/root/OwnedValue.h"
#include "domain/progress/root/ProgressComponent.h"
#include "domain/simulation/core/PlayerDefinition.h"
#include "framework/statistic/CustomEventParam.h"

namespace Tarvok::Progress {

class ShipSlot : public core::Object {
public:
    static constexpr const char* JSON_UID = "uid";
    static constexpr const char* JSON_STATE = "state";

    explicit ShipSlot(core::Ref<ShipPrefab> ship)
        : ship_(std::move(ship)) {}

    const ShipPrefab& Ship() const { return *ship_; }
    Nimbra::Common::IObservableValueProvider<bool>& IsOpened() const { return opened_.Get(); }
    // With a source the analytics hear where the plane came from, after the common
    // parameters they are given.
    void Open(std::string_view source, std::vector<Nimbra::Statistic::CustomEventParam> common = {});
    // The plane as the battle builds it.
    Model::ShipCharacteristics Characteristics() const { return ship_->Characteristics; }
    // The plane a battle starts with: its entity and characteristics; planes carry no
    // perks of their own.
    Battle::Core::PlayerPlaneConfig CreateConfig() const;
    // {"uid", "state"}; a saved state never closes a plane opened already.
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const;
    void Parse(const core::Json& map);

private:
    core::Ref<ShipPrefab> ship_;
    OwnedValue<bool> opened_{"ShipSLotOpened", false};
};

class Hangar : public ProgressComponent {
public:
    static constexpr const char* JSON_ACTIVE_SLOT = "activeSlot";
    static constexpr const char* JSON_SLOTS_STATE = "slots";

    explicit Hangar(GameProgress& progress);

    const std::vector<core::Ref<ShipSlot>>& Slots() const { return slots_; }
    Nimbra::Common::IObservableValueProvider<core::Ref<ShipSlot>>& ActiveSlot() const {
        return active_.Get();
    }
    void SetActiveSlot(const core::Ref<ShipSlot>& slot);
    void OpenShip(int uid, std::string_view source);
    ShipSlot* GetSlotByUid(int uid) const;

    void InitNew() override;
    void Parse(const core::Json& map) override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::Hangar"; }

private:
    void QueueBasePlaneOpening();

    std::vector<core::Ref<ShipSlot>> slots_;
    OwnedValue<core::Ref<ShipSlot>> active_{"actveShip"};
};

} // namespace Tarvok::Progress
