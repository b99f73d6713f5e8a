/*
 * Holds the jet's five equipment and two booster slots and derives the fitting's values from them.
 * Changes of equipment, as well as loading, go through Recalculate, which computes hit points,
 * attack power and agility and ends in Publish; booster changes go to Publish directly. Publish
 * marks the items, informs the observers and lets WatchSlots follow the new contents, whose level
 * and tier changes lead back to Recalculate. The storage and the active plane must be ready before
 * InitNew or Parse, since both read them.
 */
#include "progress/fitting/Fitting.h"

#include "battle/simulation/perks/PerkPrefabs.h"
#include "progress/items/EquipmentKinds.h"

#include "core/Errors.h"
#include "core/Log.h"

#include "core/json/Json.h"
#include "framework/FApplication.h"
#include "framework/json/JSON_Writer.h"
#include "progress/items/Storage.h"
#include "progress/root/GameProgress.h"
#include <algorithm>

namespace Tarvok::Progress {
namespace {
constexpr const char* kDefaultMainWeapon = "player.wpn.main.machingun";

Model::EquipmentConfig ConfigOf(const ItemEquipment& item) { return item.GetConfig(); }

// The cast gives null for an empty slot as well as for an item that is no weapon, so both count as
// 0.
int WeaponPower(const ItemEquipment* item) {
    return dynamic_cast<const ItemWeapon*>(item) ? item->AttackPower() : 0;
}
} // namespace

// Only references are kept, so all three arguments must outlive the fitting.
Fitting::Fitting(GameProgress& progress, Storage& storage, IPlayerProgress& owner)
    : progress_(progress)
    , storage_(storage)
    , owner_(owner) {}

// The observers bound in WatchSlots capture this directly and the items may live on, so their
// bindings must go before the fitting does.
Fitting::~Fitting() {
    for (SlotWatch& watch : slotWatches_)
        watch.Release();
}

// The bindings are let go first, while the availability one of them observes still exists; the
// assignment then drops it and leaves the watch empty.
void Fitting::SlotWatch::Release() {
    upgrade.Release();
    level.Release();
    tier.Release();
    *this = {};
}

// Equipment comes first, in slot order, then the boosters. The pointers are borrowed from the
// items, so they are for use at once and not for keeping.
std::vector<const PerkPrefab*> Fitting::ActivePerks() const {
    std::vector<const PerkPrefab*> perks;
    for (const core::Ref<ItemEquipment>& item : slots_)
        if (item)
            for (const PerkPrefab& perk : item->ActivePerks())
                perks.push_back(&perk);
    for (const core::Ref<ItemBooster>& booster : boosters_)
        if (booster)
            for (const PerkPrefab& perk : booster->ActivePerks())
                perks.push_back(&perk);
    return perks;
}

// Turns the ids 1 to 5 into the array positions 0 to 4. Booster ids throw, so slots_ is never read
// past its end.
size_t Fitting::Index(FittingSlotID slot) {
    const int id = static_cast<int>(slot);
    if (id < 1 || id > kSlots) core::ThrowIndexOutOfRange(static_cast<size_t>(id), kSlots + 1);
    return static_cast<size_t>(id - 1);
}

void Fitting::SetEquipment(FittingSlotID slot, core::Ref<ItemEquipment> item) {
    // The id is checked first, so a bad one throws before any slot has changed.
    const size_t index = Index(slot);
    // An item sits in one slot at a time: moving a drone from Drone_1 to Drone_2 empties Drone_1.
    if (item)
        for (size_t i = 0; i < slots_.size(); ++i)
            if (i != index && slots_[i] == item) slots_[i] = nullptr;
    slots_[index] = std::move(item);
    owner_.MarkAsDirty();
    Recalculate();
}

Nimbra::Common::IObservableValueProvider<core::Ref<ItemEquipment>>&
Fitting::EquipmentObservable(FittingSlotID slot) const {
    return slotValues_[Index(slot)].Get();
}

EquipmentCategory Fitting::CategoryOf(FittingSlotID slot) {
    switch (slot) {
    case FittingSlotID::MainGun:
        return EquipmentCategory::MainWeapon;
    case FittingSlotID::SecondaryGun:
        return EquipmentCategory::SecondaryWeapon;
    case FittingSlotID::Armor:
        return EquipmentCategory::Armor;
    case FittingSlotID::Drone_1:
    case FittingSlotID::Drone_2:
        return EquipmentCategory::DroneBay;
    default:
        throw std::logic_error("Unknown slot id");
    }
}

std::optional<FittingSlotID> Fitting::GetSlot(int id) {
    if (id < 0 || id >= kSlotIds) throw std::out_of_range("FitSlotID: id " + std::to_string(id));
    if (id < 1 || id > kSlots) return std::nullopt;
    return static_cast<FittingSlotID>(id);
}

Nimbra::Common::IObservableValueProvider<core::Ref<ItemBooster>>&
Fitting::BoosterObservable(int index) const {
    if (index < 1 || index > kBoosterSlots) core::ThrowIndexOutOfRange(static_cast<size_t>(index), 3);
    return boosterValues_[static_cast<size_t>(index - 1)].Get();
}

// The order matters: items that left lose their mark, those present get theirs, and only then do
// the observables change, so an observer finds the marks already matching the slots.
void Fitting::Publish() {
    std::vector<core::Ref<InventoryItem>> fitted;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) fitted.emplace_back(slots_[i].Get());
    for (size_t i = 0; i < boosters_.size(); ++i)
        if (boosters_[i]) fitted.emplace_back(boosters_[i].Get());
    // The references in marked_ keep an item alive after it has left the storage, so its mark can
    // still be cleared.
    for (const core::Ref<InventoryItem>& old : marked_)
        if (std::find(fitted.begin(), fitted.end(), old) == fitted.end()) old->SetSlot(0);
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) slots_[i]->SetSlot(static_cast<int>(i) + 1);
    // Booster marks follow the equipment's 1 to 5: the first booster slot gives 6, the second 7.
    for (size_t i = 0; i < boosters_.size(); ++i)
        if (boosters_[i]) boosters_[i]->SetSlot(kFirstBoosterSlot + static_cast<int>(i));
    marked_ = std::move(fitted);
    // Observers may change the fitting again: each value is set from a copy.
    const auto slots = slots_;
    const auto boosters = boosters_;
    // An empty slot staying empty is no change either.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slotValues_[i].Value() != slots[i]) slotValues_[i].Set(slots[i]);
    for (size_t i = 0; i < boosters.size(); ++i)
        if (boosterValues_[i].Value() != boosters[i]) boosterValues_[i].Set(boosters[i]);
    WatchSlots();
}

void Fitting::PlayerCreated() {
    watching_ = true;
    WatchSlots();
}

// Brings each slot's watch in line with its content. It does nothing until PlayerCreated, although
// loading already reaches it through Publish.
void Fitting::WatchSlots() {
    if (!watching_) return;
    for (size_t i = 0; i < slots_.size(); ++i) {
        SlotWatch& watch = slotWatches_[i];
        // A watch already on this item stays, and so does an idle watch on an empty slot. Without
        // this, every Publish would bind everything anew.
        if (watch.availability ? &watch.availability->Item() == slots_[i].Get() : !slots_[i]) continue;
        watch.Release();
        if (!slots_[i]) continue;
        ItemEquipment& item = *slots_[i];
        // The fitting releases these before it or the item's slot goes, so they may
        // name it directly. A reforge changes the tier and keeps the level: both count.
        const void* owner = static_cast<const void*>(this);
        // Unmuted, the first call would run Recalculate and come back here through Publish while
        // this watch has no availability yet, so the same slot would be bound again without end.
        levelMuted_ = true;
        item.LevelObservable().BindObserver({owner,
                                             [this](auto&) {
                                                 if (!levelMuted_) Recalculate();
                                             }},
                                            watch.level);
        item.TierObservable().BindObserver({owner,
                                            [this](auto&) {
                                                if (!levelMuted_) Recalculate();
                                            }},
                                           watch.tier);
        levelMuted_ = false;
        watch.availability = core::Make<UpgradeAvailability>(slots_[i], progress_);
        watch.availability->IsUpgradeAvailable().BindObserver(
            {owner, [this](auto&) { EvaluateAnyUpgrade(); }}, watch.upgrade);
    }
    EvaluateAnyUpgrade();
}

void Fitting::EvaluateAnyUpgrade() {
    bool any = false;
    for (const SlotWatch& watch : slotWatches_)
        any = any || (watch.availability && watch.availability->IsUpgradeAvailable().Value());
    // Set only on a real change, so observers don't hear of every evaluation that ends the same
    // way.
    if (anyUpgrade_.Value() != any) anyUpgrade_.Set(any);
}

ItemBooster* Fitting::Booster(int index) const {
    if (index < 1 || index > kBoosterSlots) core::ThrowIndexOutOfRange(static_cast<size_t>(index), 3);
    return boosters_[static_cast<size_t>(index - 1)].Get();
}

// Index is 1 or 2; a null booster empties the slot.
void Fitting::SetBooster(int index, core::Ref<ItemBooster> booster) {
    if (index < 1 || index > kBoosterSlots) core::ThrowIndexOutOfRange(static_cast<size_t>(index), 3);
    core::Ref<ItemBooster>& slot = boosters_[static_cast<size_t>(index - 1)];
    // Fitting the same booster again must stop here, or it would count as replaced below and be
    // removed from the storage.
    if (booster && slot == booster) return;
    // A booster moved from the other slot moves, running on: it is not used up.
    for (core::Ref<ItemBooster>& other : boosters_)
        if (&other != &slot && booster && other == booster) other = nullptr;
    // A timed booster that is pushed out is used up. A one-battle booster only leaves the slot and
    // stays in the storage.
    if (slot && !slot->IsUnmontable()) storage_.RemoveBooster(*slot);
    slot = nullptr;
    if (booster && !booster->IsUnmontable()) {
        const int32_t now = Nimbra::FApplication::Time().ServerTime();
        // Zero means the countdown has not begun. With now at 1000 and a duration of 600 the
        // booster ends at 1600, and moving it at 1200 leaves that unchanged. The cast relies on
        // every booster that is not IsUnmontable being a TemporalBooster.
        if (booster->ExpierTime == 0)
            booster->ExpierTime = now + static_cast<TemporalBooster&>(*booster).Duration();
        // One that has already run out is not fitted, and the slot stays empty.
        if (booster->ExpierTime <= now) booster = nullptr;
    }
    slot = std::move(booster);
    owner_.MarkAsDirty();
    Publish();
}

bool Fitting::IsFitted(const ItemEquipment& item) const {
    for (const core::Ref<ItemEquipment>& fitted : slots_)
        if (fitted.Get() == &item) return true;
    return false;
}

std::optional<FittingSlotID> Fitting::GetSlotForEquipment(EquipmentCategory category) const {
    switch (category) {
    case EquipmentCategory::MainWeapon:
        return FittingSlotID::MainGun;
    case EquipmentCategory::SecondaryWeapon:
        return FittingSlotID::SecondaryGun;
    case EquipmentCategory::Armor:
        return FittingSlotID::Armor;
    case EquipmentCategory::DroneBay:
        if (!slots_[Index(FittingSlotID::Drone_1)]) return FittingSlotID::Drone_1;
        if (!slots_[Index(FittingSlotID::Drone_2)]) return FittingSlotID::Drone_2;
        return FittingSlotID::Drone_1;
    default:
        core::Log::Error("Unimplement equipment catrgory slot {}", static_cast<int>(category));
        return std::nullopt;
    }
}

int Fitting::GetBoosterSlotForEquipment() const {
    for (int index = 1; index <= kBoosterSlots; ++index)
        if (!Booster(index)) return index;
    return 1;
}

void Fitting::Recalculate() {
    // The hangar must have an active slot by now, as its value is used without a check.
    const Model::ShipCharacteristics plane = progress_.Hangar().ActiveSlot().Value()->Characteristics();
    // The perk assets that adjust the fitting are the ones whose lines the windows show.
    Battle::BackEnd::FittingProcessRequest request;
    // Only perks that are also fitting processors take part. Each may adjust the shared request,
    // of which the hit points use HpMultypler.
    for (const PerkPrefab* perk : ActivePerks())
        if (const auto* processor = dynamic_cast<const Battle::BackEnd::IFittingProcessor*>(perk))
            processor->Process(request);
    const auto* armor = dynamic_cast<const ItemArmor*>(Equipment(FittingSlotID::Armor));
    const float hp = static_cast<float>(kBaseHitPoints + (armor ? armor->CurrentHP() : 0));
    // Adding 0.5 before the cast rounds to the nearest whole number: armour of 45 on the base of
    // 80 gives 125, and a combined factor of 1.5 makes 187.5, stored as 188.
    hitPoints_.Set(static_cast<int>(hp * plane.HpKoef * request.HpMultypler + 0.5f));
    const int power =
        WeaponPower(Equipment(FittingSlotID::MainGun)) + WeaponPower(Equipment(FittingSlotID::SecondaryGun));
    attackPower_.Set(static_cast<int>(static_cast<float>(power) * plane.PowerKoef() + 0.5f));
    // Agility is cut, not rounded: 1.26 times 80 is 100.8 and gives 100.
    agility_.Set(static_cast<int>(plane.Agility * static_cast<float>(kAgilityScale)));
    owner_.MarkAsDirty();
    Publish();
}

// The list has five entries whatever is fitted, so an entry's position tells its slot. An empty
// main gun slot gets the default weapon's id, the other empty slots a blank entry.
std::vector<Model::EquipmentConfig> Fitting::GetEqipmentsConfig() const {
    std::vector<Model::EquipmentConfig> configs;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i]) {
            configs.push_back(ConfigOf(*slots_[i]));
        } else {
            Model::EquipmentConfig empty;
            if (i == 0) empty.EntityID = kDefaultMainWeapon;
            configs.push_back(std::move(empty));
        }
    }
    return configs;
}

// Covers the boosters alone; an empty slot adds no entry, so positions here don't tell the slot.
std::vector<core::Json> Fitting::GetPerksData() const {
    std::vector<core::Json> perks;
    for (const core::Ref<ItemBooster>& booster : boosters_)
        if (booster) perks.push_back(booster->BoostersPrefab().Perk().Serialize());
    return perks;
}

void Fitting::BattleStarted() {
    core::Log::Message("battle started!");
    for (core::Ref<ItemBooster>& booster : boosters_) {
        if (!booster || !booster->IsUnmontable()) continue;
        // The slot's own reference keeps the booster alive during the removal, so it is cleared
        // afterwards.
        storage_.RemoveBooster(*booster);
        booster = nullptr;
    }
    owner_.MarkAsDirty();
    Publish();
}

void Fitting::Tick(int32_t now) {
    for (int index = 1; index <= kBoosterSlots; ++index) {
        ItemBooster* booster = Booster(index);
        // Emptying the slot through SetBooster also removes the booster from the storage. One that
        // ends at 1600 leaves as soon as now is 1600.
        if (booster && !booster->IsUnmontable() && booster->ExpierTime <= now) SetBooster(index, nullptr);
    }
}

// The machine gun must already be in the storage to be fitted; without it the main slot starts
// empty.
void Fitting::InitNew() {
    slots_ = {};
    boosters_ = {};
    if (auto* gun = dynamic_cast<ItemEquipment*>(storage_.GetFirstItem(ItemID::WeaponMainMachinegun)))
        slots_[0] = core::Ref<ItemEquipment>(gun);
    Recalculate();
}

// Items are looked up by their saved uid, so the storage has to be loaded first; an entry whose
// item isn't found leaves its slot empty.
void Fitting::Parse(const core::Json& map, int32_t now) {
    slots_ = {};
    boosters_ = {};
    for (const core::Json& entry : map.Get("slt").Items()) {
        const std::optional<FittingSlotID> slot = GetSlot(entry.Get("id").AsInt(0));
        if (!slot) continue;
        // An item saved in two slots stays in the first one read, which keeps the rule of one slot
        // per item.
        if (auto* item = storage_.GetItem<ItemEquipment>(entry.Get("item").AsInt(0)))
            if (!IsFitted(*item)) slots_[Index(*slot)] = core::Ref<ItemEquipment>(item);
    }
    for (const core::Json& entry : map.Get("bSlt").Items()) {
        const int id = entry.Get("id").AsInt(0);
        // A booster entry with an unknown id is skipped, whereas an equipment id outside 0 to 9
        // makes GetSlot throw.
        if (id < 1 || id > kBoosterSlots) continue;
        core::Ref<ItemBooster> booster(storage_.GetItem<ItemBooster>(entry.Get("bst").AsInt(0)));
        if (!booster) continue;
        if (!booster->IsUnmontable()) {
            booster->ExpierTime = entry.Get("expTime").AsInt(0);
            // A booster that ran out while the game was not running leaves the storage too, just
            // as Tick would have removed it.
            if (booster->ExpierTime != 0 && booster->ExpierTime <= now) {
                storage_.RemoveBooster(*booster);
                continue;
            }
        }
        boosters_[static_cast<size_t>(id - 1)] = booster;
    }
    Recalculate();
}

// Every slot is written with its id, counted from 1 as Parse expects; an empty one has no item
// member. An end time of 0 is left out and reads back as 0.
void Fitting::GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.BeginArray("slt");
    for (size_t i = 0; i < slots_.size(); ++i) {
        writer.BeginMap();
        writer.WriteInt("id", static_cast<int32_t>(i + 1));
        if (slots_[i]) writer.WriteInt("item", slots_[i]->Uid());
        writer.EndMap();
    }
    writer.EndArray();
    writer.BeginArray("bSlt");
    for (size_t i = 0; i < boosters_.size(); ++i) {
        writer.BeginMap();
        writer.WriteInt("id", static_cast<int32_t>(i + 1));
        if (boosters_[i]) {
            writer.WriteInt("bst", boosters_[i]->Uid());
            if (boosters_[i]->ExpierTime != 0) writer.WriteInt("expTime", boosters_[i]->ExpierTime);
        }
        writer.EndMap();
    }
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
