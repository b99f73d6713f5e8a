#pragma once
// What the jet carries into battle: five equipment slots (main weapon, secondary
// weapon, armour, two drone bays) and two booster slots, each owning what it holds.
// The fitting keeps the jet's attack power, hit points and agility for the active
// plane and whether anything fitted can be upgraded, builds the data of the battle
// definition, and uses up one-battle boosters when a battle starts. Saved as
// {"slt":[{"id","item"}], "bSlt":[{"id","bst","expTime"}]}.
#include "core/Lifeline.h"
#include "domain/model/IFittingConfigProvider.h"
#include "domain/progress/fitting/BoosterSlot.h"
#include "domain/progress/fitting/FittingActivePerkEumerator.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/observables/IObservableValueProvider.h"

#include <array>

namespace Nimbra::DataProcess {
class JSON_Writer;
}

namespace Tarvok::Progress {

class GameProgress;
class ShipSlot;
class Storage;

class Fitting : public Model::IFittingConfigProvider {
public:
    static constexpr int kBaseHitPoints = 80;
    static constexpr int kAgilityScale = 80;
    static constexpr int kSlots = 5;
    static constexpr int kBoosterSlots = 2;
    // Booster slot i is Booster_1 + i - 1 in an item's FittedSlot.
    static constexpr int kFirstBoosterSlot = static_cast<int>(FittingSlotID::Booster_1);
    // Saved slot ids run from 0 to 9; only 1 to 5 name an equipment slot.
    static constexpr int kSlotIds = 10;

    // The hangar must exist already: the fitting follows its active plane.
    Fitting(GameProgress& progress, Tarvok::Progress::Storage& storage, IPlayerProgress& owner);
    ~Fitting() override;
    Fitting(const Fitting&) = delete;
    Fitting& operator=(const Fitting&) = delete;

    FittingSlot& MainWeapon() const { return GetSlot(FittingSlotID::MainGun); }
    FittingSlot& SecondaryWeapon() const { return GetSlot(FittingSlotID::SecondaryGun); }
    FittingSlot& Armor() const { return GetSlot(FittingSlotID::Armor); }
    FittingSlot& Drone_1() const { return GetSlot(FittingSlotID::Drone_1); }
    FittingSlot& Drone_2() const { return GetSlot(FittingSlotID::Drone_2); }
    BoosterSlot& Booster_1() const { return *_boosterSlots[0]; }
    BoosterSlot& Booster_2() const { return *_boosterSlots[1]; }

    // The slot of a saved id: none for 0 and 6 to 9; any other id is out of range
    // ("FitSlotID: id").
    FittingSlot* GetSlot(int id) const;
    // Throws for the booster ids, which name no equipment slot.
    FittingSlot& GetSlot(FittingSlotID id) const;
    // Booster slot 1 or 2; any other index is out of range.
    BoosterSlot& GetBoosterSlot(int index) const;
    bool IsFitted(const ItemEquipment& item) const;
    // Where a newly chosen item goes: its category's slot, for drone bays the first
    // empty one (else the first); none for a category without a slot.
    FittingSlot* GetSlotForEquipment(EquipmentCategory category) const;
    // The first empty booster slot, else the first.
    BoosterSlot& GetBoosterSlotForEquipment() const;

    Nimbra::Common::IObservableValueProvider<int>& HitPints() const { return hitPoints_.Get(); }
    // The fitted weapons' attack power times the plane's damage and attack coefficients.
    Nimbra::Common::IObservableValueProvider<int>& AttackPower() const { return attackPower_.Get(); }
    Nimbra::Common::IObservableValueProvider<int>& Agility() const { return agility_.Get(); }
    // Whether any fitted item can be upgraded now; followed from PlayerCreated on, once
    // every section whose state it reads exists.
    Nimbra::Common::IObservableValueProvider<bool>& AnyUpgradeAvailable() const { return anyUpgrade_.Get(); }
    // The perks of everything fitted, slot by slot, each item's up to its first locked one.
    FittingActivePerkEumerator ActivePerks() const { return FittingActivePerkEumerator(*this); }
    // Recalculates the stats once the fitting is set up.
    void EquipmentProcess();
    void PlayerCreated();

    int32_t HitPoints() const override { return hitPoints_.Value(); }
    // One entry per equipment slot in id order; an empty slot gives its default
    // configuration, which for all but the main gun is an empty entry the battle skips.
    std::vector<Model::EquipmentConfig> GetEqipmentsConfig() const override;
    std::vector<core::Json> GetPerksData() const override;
    // One-battle boosters leave their slots and the storage.
    void BattleStarted();
    // Timed boosters that have run out leave.
    void Tick(int32_t now);

    void InitNew();
    void Parse(const core::Json& map, int32_t now);
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;

private:
    friend class FittingSlot;
    friend class BoosterSlot;

    void Recalculate();
    void EvaluateAnyUpgrade();
    // Takes an item out of every slot but the one it is going to; true when it was in one.
    bool Release(const InventoryItem& item, const core::Object& keep);
    void Clear();
    bool IsWatchingUpgrades() const { return watching_; }
    GameProgress& Progress() const { return progress_; }
    Tarvok::Progress::Storage& Storage() const { return storage_; }

    GameProgress& progress_;
    Tarvok::Progress::Storage& storage_;
    IPlayerProgress& owner_;
    std::array<core::Ref<FittingSlot>, kSlotIds> _slots;
    std::array<core::Ref<BoosterSlot>, kBoosterSlots> _boosterSlots;
    OwnedValue<int> hitPoints_{"FittingHitPoints", kBaseHitPoints};
    OwnedValue<int> attackPower_{"FittingAttackPower", 0};
    OwnedValue<int> agility_{"FittingAgility", kAgilityScale};
    OwnedValue<bool> anyUpgrade_{"FittingAnyUpgrade", false};
    core::Ref<ShipSlot> _targetShip;
    Nimbra::Common::ObservableBinding<core::Ref<ShipSlot>> activeShip_;
    std::vector<Nimbra::Common::ObservableBinding<core::Ref<ItemEquipment>>> equipmentWatch_;
    std::vector<Nimbra::Common::ObservableBinding<core::Ref<ItemBooster>>> boosterWatch_;
    bool _ready = false;
    bool watching_ = false;
    // The slots' and the hangar's observers end with it.
    core::LifeAnchor anchor_;
};

} // namespace Tarvok::Progress
