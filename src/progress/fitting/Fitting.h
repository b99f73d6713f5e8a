#pragma once
// What the jet carries into battle: five equipment slots (main weapon, secondary
// weapon, armour, two drone bays) and two booster slots. It keeps the jet's hit
// points and agility for the active plane, builds the equipment and perk data of the
// battle definition, and uses up one-battle boosters when a battle starts. Saved as
// {"slt":[{"id","item"}], "bSlt":[{"id","bst","expTime"}]}.
#include "model/IFittingConfigProvider.h"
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

enum class FittingSlotID { MainGun = 1, SecondaryGun = 2, Armor = 3, Drone_1 = 4, Drone_2 = 5 };

class Fitting : public Model::IFittingConfigProvider {
public:
    static constexpr int kBaseHitPoints = 80;
    static constexpr int kAgilityScale = 80;
    static constexpr int kSlots = 5;
    static constexpr int kBoosterSlots = 2;
    // Booster slot i is fitting slot kSlots + i in an item's FittedSlot.
    static constexpr int kFirstBoosterSlot = kSlots + 1;

    // The hit-point multiplier perk scales the jet's hit points by its "_coef".
    static constexpr int kHpMultiplierPerk = 150;

    Fitting(GameProgress& progress, Storage& storage, IPlayerProgress& owner);
    ~Fitting() override;

    ItemEquipment* Equipment(FittingSlotID slot) const { return slots_[Index(slot)].Get(); }
    // Fits an item, or empties the slot with none; the caller picks a suitable slot.
    // An item fitted elsewhere leaves its old slot.
    void SetEquipment(FittingSlotID slot, core::Ref<ItemEquipment> item);
    // The item in a slot, announced after every change of the fitting.
    Nimbra::Common::IObservableValueProvider<core::Ref<ItemEquipment>>&
    EquipmentObservable(FittingSlotID slot) const;
    static EquipmentCategory CategoryOf(FittingSlotID slot);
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
    std::vector<core::Json> ActivePerks() const;
    Nimbra::Common::IObservableValueProvider<int>& Agility() const { return agility_.Get(); }
    void Recalculate();

    int32_t GetHitPoints() const override { return hitPoints_.Value(); }
    std::vector<Model::EquipmentConfig> GetEquipmentConfigs() const override;
    std::vector<core::Json> GetBoostersData() const override;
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
    void OnItemChanged(const ItemEquipment& item);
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
};

} // namespace Tarvok::Progress
