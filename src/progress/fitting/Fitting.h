#pragma once
// What the jet carries into battle: five equipment slots (main weapon, secondary
// weapon, armour, two drone bays) and two booster slots. It keeps the jet's attack
// power, hit points and agility for the active plane and whether anything fitted can
// be upgraded, follows the levels and tiers of what it holds, builds the data of the
// battle definition, and uses up one-battle boosters when a battle starts. Saved as
// {"slt":[{"id","item"}], "bSlt":[{"id","bst","expTime"}]}.
#include "model/IFittingConfigProvider.h"
#include "progress/equipment/UpgradeAvailability.h"
#include "progress/items/BoosterItems.h"
#include "progress/items/ItemEquipment.h"
#include "progress/root/OwnedValue.h"

#include <array>
#include <optional>

namespace Nimbra::DataProcess {
class JSON_Writer;
}

namespace Tarvok::Progress {

class GameProgress;
class Storage;

// The booster ids name no equipment slot: they mark a booster's slot on the item.
enum class FittingSlotID {
    MainGun = 1,
    SecondaryGun = 2,
    Armor = 3,
    Drone_1 = 4,
    Drone_2 = 5,
    Booster_1 = 6,
    Booster_2 = 7
};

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

    Fitting(GameProgress& progress, Storage& storage, IPlayerProgress& owner);
    ~Fitting() override;

    ItemEquipment* Equipment(FittingSlotID slot) const { return slots_[Index(slot)].Get(); }
    // Fits an item, or empties the slot with none; the caller picks a suitable slot.
    // An item fitted elsewhere leaves its old slot.
    void SetEquipment(FittingSlotID slot, core::Ref<ItemEquipment> item);
    // The item in a slot, announced after every change of the fitting.
    Nimbra::Common::IObservableValueProvider<core::Ref<ItemEquipment>>&
    EquipmentObservable(FittingSlotID slot) const;
    // Throws "Unknown slot id" for an id without an equipment slot.
    static EquipmentCategory CategoryOf(FittingSlotID slot);
    // The equipment slot of a saved id, none for 0 and 6 to 9; any other id is out of
    // range ("FitSlotID: id").
    static std::optional<FittingSlotID> GetSlot(int id);
    ItemBooster* Booster(int index) const;
    Nimbra::Common::IObservableValueProvider<core::Ref<ItemBooster>>& BoosterObservable(int index) const;
    // A timed booster starts its countdown when first fitted; the one it replaces is used up.
    void SetBooster(int index, core::Ref<ItemBooster> booster);
    bool IsFitted(const ItemEquipment& item) const;
    // Where a newly chosen item goes: its category's slot, for drone bays the first
    // empty one (else the first); none for a category without a slot.
    std::optional<FittingSlotID> GetSlotForEquipment(EquipmentCategory category) const;
    // The first empty booster slot, else the first.
    int GetBoosterSlotForEquipment() const;

    Nimbra::Common::IObservableValueProvider<int>& HitPints() const { return hitPoints_.Get(); }
    // The fitted weapons' attack power times the plane's damage and attack coefficients.
    Nimbra::Common::IObservableValueProvider<int>& AttackPower() const { return attackPower_.Get(); }
    // The perks of everything fitted, slot by slot, each item's up to its first locked one.
    std::vector<const PerkPrefab*> ActivePerks() const;
    Nimbra::Common::IObservableValueProvider<int>& Agility() const { return agility_.Get(); }
    // Whether any fitted item can be upgraded now; followed from PlayerCreated on, once
    // every section whose state it reads exists.
    Nimbra::Common::IObservableValueProvider<bool>& AnyUpgradeAvailable() const { return anyUpgrade_.Get(); }
    void Recalculate();
    void PlayerCreated();

    int32_t HitPoints() const override { return hitPoints_.Value(); }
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
    static size_t Index(FittingSlotID slot);

    GameProgress& progress_;
    Storage& storage_;
    IPlayerProgress& owner_;
    std::array<core::Ref<ItemEquipment>, kSlots> slots_;
    std::array<core::Ref<ItemBooster>, kBoosterSlots> boosters_;
    // Follows the level, tier and upgrade state of what each slot holds now.
    void WatchSlots();
    void EvaluateAnyUpgrade();
    // Hands the slots' contents to their observables and the items' slot marks.
    void Publish();

    std::array<OwnedValue<core::Ref<ItemEquipment>>, kSlots> slotValues_{
        OwnedValue<core::Ref<ItemEquipment>>{"FittingSlot1"},
        OwnedValue<core::Ref<ItemEquipment>>{"FittingSlot2"},
        OwnedValue<core::Ref<ItemEquipment>>{"FittingSlot3"},
        OwnedValue<core::Ref<ItemEquipment>>{"FittingSlot4"},
        OwnedValue<core::Ref<ItemEquipment>>{"FittingSlot5"}};
    std::array<OwnedValue<core::Ref<ItemBooster>>, kBoosterSlots> boosterValues_{
        OwnedValue<core::Ref<ItemBooster>>{"BoosterSlot1"},
        OwnedValue<core::Ref<ItemBooster>>{"BoosterSlot2"}};
    // What the last Publish marked as fitted, so items that left lose their mark.
    std::vector<core::Ref<InventoryItem>> marked_;

    OwnedValue<int> hitPoints_{"FittingHitPoints", kBaseHitPoints};
    OwnedValue<int> attackPower_{"FittingAttackPower", 0};
    OwnedValue<int> agility_{"FittingAgility", kAgilityScale};
    OwnedValue<bool> anyUpgrade_{"FittingAnyUpgrade", false};
    struct SlotWatch {
        core::Ref<UpgradeAvailability> availability;
        Nimbra::Common::ObservableBinding<bool> upgrade;
        Nimbra::Common::ObservableBinding<int> level;
        Nimbra::Common::ObservableBinding<ItemTier> tier;
        void Release();
    };
    std::array<SlotWatch, kSlots> slotWatches_;
    bool watching_ = false;
    // Binding an observer runs it at once; that first call is no change of the item.
    bool levelMuted_ = false;
};

} // namespace Tarvok::Progress
