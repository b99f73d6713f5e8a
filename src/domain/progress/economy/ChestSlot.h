#pragma once
// A crate slot of the player: it owns one crate and decides when it may be opened.
// Opening raises the opening request first, so a tutorial can replace the reward.
#include "domain/progress/economy/Chest.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/events/FEvent.h"
#include "framework/events/Multicast.h"

namespace Tarvok::Progress {

class ChestSlot;
class ChestsCollection;

class CrateOpeningRequest : public Nimbra::Events::FEvent {
public:
    CrateOpeningRequest(ChestSlot& slot, core::Ref<Reward> original)
        : FEvent("CrateOpening")
        , Slot(slot)
        , OriginalReward(std::move(original)) {}

    bool IsOverrided() const { return static_cast<bool>(OverridedReward); }
    void OverrideReward(core::Ref<Reward> reward) { OverridedReward = std::move(reward); }

    ChestSlot& Slot;
    core::Ref<Reward> OriginalReward;
    core::Ref<Reward> OverridedReward;
};

class ChestSlot : public core::Object {
public:
    ChestSlot(const ChestSlotPrefab& prefab, ChestsCollection& owner);

    int32_t Uid() const { return prefab_->Uid(); }
    const ChestSlotPrefab& Prefab() const { return *prefab_; }
    Chest& Crate() const { return *crate_; }
    ChestsCollection& Owner() const { return owner_; }

    // Opens one crate and returns the reward for the caller to grant and show; it
    // does not check readiness.
    core::Ref<Reward> OpenSingle();
    virtual bool IsReadyToOpen() const = 0;
    virtual void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const = 0;
    virtual void ParseCustomJSON(const core::Json& data) = 0;
    virtual void InitNew() {}
    virtual void Update() {}

protected:
    virtual void ChestOpened();

private:
    core::Ref<const ChestSlotPrefab> prefab_;
    core::Ref<Chest> crate_;
    ChestsCollection& owner_;
};

class BuyableSlot : public ChestSlot {
public:
    BuyableSlot(const BuyableSlotPrefab& prefab, ChestsCollection& owner);

    Nimbra::Common::IObservableValueProvider<int>& Count() const { return count_.Get(); }
    int32_t Price() const { return prefab_.Price(); }
    bool IsGold() const { return prefab_.IsGold(); }
    int32_t StackSize() const { return prefab_.BonusStack(); }
    ItemRarity StackGarant() const { return prefab_.GarantRarity(); }

    bool BuyOne();
    bool BuyStack();
    bool IsReadyToOpen() const override { return count_.Value() > 0; }
    bool IsReadyToOpenStack() const { return count_.Value() >= StackSize(); }
    // A stack of rewards, one of them from the guaranteed rarity's pool.
    std::vector<core::Ref<Reward>> OpenStack();
    void IncrementCount(int count);
    void DecrementCount(int count);

    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
    void ParseCustomJSON(const core::Json& data) override;

protected:
    void ChestOpened() override;

private:
    bool Buy(int crates);
    const BuyableSlotPrefab& prefab_;
    OwnedValue<int> count_{"cratesCount", 0};
};

class IntervalSlot : public ChestSlot {
public:
    IntervalSlot(const IntervalSlotPrefab& prefab, ChestsCollection& owner);

    Nimbra::Common::IObservableValueProvider<bool>& IsReady() const { return ready_.Get(); }
    int32_t ReadyTime() const { return readyTime_; }
    bool IsReadyToOpen() const override;
    void InitNew() override { ready_.Set(true); }
    void Update() override;
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
    void ParseCustomJSON(const core::Json& data) override;

protected:
    void ChestOpened() override;

private:
    int32_t interval_;
    OwnedValue<bool> ready_{"slotReady", false};
    int32_t readyTime_ = 0;
};

// Opened after a rewarded advert at the "FreeChestSlot" placement.
class AdsIntervalSlot : public IntervalSlot {
public:
    static constexpr const char* kAdvertPlacement = "FreeChestSlot";
    using IntervalSlot::IntervalSlot;
};

} // namespace Tarvok::Progress
