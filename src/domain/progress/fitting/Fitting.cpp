/*
 * Holds the equipment and booster slots of the jet and derives its hit points, attack power and
 * agility from them. A change in a slot or of the active plane leads to Recalculate, which
 * publishes the three numbers and marks the owner dirty. Slots refer back to this object, so the
 * destructor unbinds the observers and detaches the slots. Parse and InitNew look items up in the
 * storage, which therefore has to be filled before them.
 */
#include "domain/progress/fitting/Fitting.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "core/json/Json.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/perks/PerkPrefabs.h"
#include "framework/json/JSON_Writer.h"

namespace Tarvok::Progress {
namespace {
// The cast of a null pointer gives null, so an empty slot counts as zero power, as does an item
// that is not a weapon.
int WeaponPower(const ItemEquipment* item) {
    return dynamic_cast<const ItemWeapon*>(item) ? item->AttackPower() : 0;
}
} // namespace

Fitting::Fitting(GameProgress& progress, Tarvok::Progress::Storage& storage, IPlayerProgress& owner)
    : progress_(progress)
    , storage_(storage)
    , owner_(owner) {
    // Equipment slots are stored under their own id, which starts at 1, so entry 0 stays null;
    // that is why loops over _slots test the pointer. Booster slots are stored at index - 1 and
    // leave no such gap.
    for (int id = 1; id <= kSlots; ++id) {
        core::Ref<FittingSlot> slot = core::Make<FittingSlot>(*this, static_cast<FittingSlotID>(id));
        slot->Equipment().BindObserver({&anchor_,
                                        [this](auto&) {
                                            // Binding calls the observer at once, when later slots
                                            // do not exist yet; _ready holds the calculation back
                                            // until construction is done.
                                            if (_ready) Recalculate();
                                        }},
                                       equipmentWatch_.emplace_back());
        _slots[static_cast<size_t>(id)] = std::move(slot);
    }
    for (int index = 1; index <= kBoosterSlots; ++index) {
        core::Ref<BoosterSlot> slot = core::Make<BoosterSlot>(*this, index);
        slot->Booster().BindObserver({&anchor_,
                                      [this](auto&) {
                                          if (_ready) Recalculate();
                                      }},
                                     boosterWatch_.emplace_back());
        _boosterSlots[static_cast<size_t>(index - 1)] = std::move(slot);
    }
    // Binding runs the observer at once, which takes the first plane in.
    progress.Hangar().ActiveSlot().BindObserver({&anchor_,
                                                 [this](auto& change) {
                                                     // This observer does not ask _ready, so with an
                                                     // active plane the first numbers are computed during
                                                     // construction, and the owner must already accept
                                                     // MarkAsDirty.
                                                     _targetShip = change.Value();
                                                     Recalculate();
                                                 }},
                                                activeShip_);
    _ready = true;
}

Fitting::~Fitting() {
    // The observers capture this object, so they are released before anything else is taken down.
    activeShip_.Release();
    for (auto& watch : equipmentWatch_)
        watch.Release();
    for (auto& watch : boosterWatch_)
        watch.Release();
    for (const core::Ref<FittingSlot>& slot : _slots)
        if (slot) slot->Detach();
    // A slot can outlive this object through another reference; once detached, its SetBooster
    // returns without doing anything.
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots)
        slot->Detach();
}

FittingSlot* Fitting::GetSlot(int id) const {
    // Id 0 passes the check and yields the null entry, so callers have to test the result.
    if (id < 0 || id >= kSlotIds) throw std::out_of_range("FitSlotID: id " + std::to_string(id));
    return _slots[static_cast<size_t>(id)].Get();
}

FittingSlot& Fitting::GetSlot(FittingSlotID id) const {
    const int index = static_cast<int>(id);
    // This overload returns a reference, so id 0 is refused here as well.
    if (index < 1 || index > kSlots) core::ThrowIndexOutOfRange(static_cast<size_t>(index), kSlots + 1);
    return *_slots[static_cast<size_t>(index)];
}

BoosterSlot& Fitting::GetBoosterSlot(int index) const {
    if (index < 1 || index > kBoosterSlots)
        core::ThrowIndexOutOfRange(static_cast<size_t>(index), kBoosterSlots + 1);
    return *_boosterSlots[static_cast<size_t>(index - 1)];
}

bool Fitting::IsFitted(const ItemEquipment& item) const {
    // Items are compared by address: another item of the same kind does not count as fitted.
    for (const core::Ref<FittingSlot>& slot : _slots)
        if (slot && slot->Item() == &item) return true;
    return false;
}

// Takes an item out of whichever slots hold it, except the one passed as keep, and tells whether
// there was one. BoosterSlot::SetBooster calls it so that a booster moved between slots is not
// held twice.
bool Fitting::Release(const InventoryItem& item, const core::Object& keep) {
    bool held = false;
    for (const core::Ref<FittingSlot>& slot : _slots)
        if (slot && slot.Get() != &keep && slot->Item() == &item) {
            slot->SetEquipment(nullptr);
            held = true;
        }
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots)
        if (slot.Get() != &keep && slot->Item() == &item) {
            // Place empties the slot without consuming the booster; SetBooster(nullptr) would also
            // remove a timed one from the storage.
            slot->Place(nullptr);
            held = true;
        }
    return held;
}

FittingSlot* Fitting::GetSlotForEquipment(EquipmentCategory category) const {
    switch (category) {
    case EquipmentCategory::MainWeapon:
        return &MainWeapon();
    case EquipmentCategory::SecondaryWeapon:
        return &SecondaryWeapon();
    case EquipmentCategory::Armor:
        return &Armor();
    case EquipmentCategory::DroneBay:
        if (!Drone_1().Item()) return &Drone_1();
        if (!Drone_2().Item()) return &Drone_2();
        // With both bays taken the first is offered, so a further drone replaces the one in bay 1.
        return &Drone_1();
    default:
        core::Log::Error("Unimplement equipment catrgory slot {}", static_cast<int>(category));
        return nullptr;
    }
}

// Prefers an empty slot and falls back to the first, where SetBooster uses up a timed booster that
// it replaces.
BoosterSlot& Fitting::GetBoosterSlotForEquipment() const {
    if (!Booster_1().Item()) return Booster_1();
    if (!Booster_2().Item()) return Booster_2();
    return Booster_1();
}

void Fitting::PlayerCreated() {
    watching_ = true;
    for (const core::Ref<FittingSlot>& slot : _slots)
        if (slot) slot->WatchUpgrades(progress_);
    // One pass here settles the combined value from the state the slots have right after they
    // start watching.
    EvaluateAnyUpgrade();
}

void Fitting::EvaluateAnyUpgrade() {
    bool any = false;
    for (const core::Ref<FittingSlot>& slot : _slots)
        any = any || (slot && slot->IsUpgradeAvailable());
    // The value is set only when it differs, so repeated evaluations with the same answer do not
    // reach the observers.
    if (anyUpgrade_.Value() != any) anyUpgrade_.Set(any);
}

void Fitting::EquipmentProcess() {
    if (_ready) Recalculate();
}

void Fitting::Recalculate() {
    // Without an active plane there are no factors to apply, so the last published numbers stay
    // and the owner is not marked.
    if (!_targetShip) return;
    const Model::ShipCharacteristics plane = _targetShip->Characteristics();
    // The perk assets that adjust the fitting are the ones whose lines the windows show.
    Battle::BackEnd::FittingProcessRequest request;
    // Perks that do not process fittings are skipped; the others adjust the same request in turn,
    // and the multiplier for hit points is then read from it.
    for (const PerkPrefab& perk : ActivePerks())
        if (const auto* processor = dynamic_cast<const Battle::BackEnd::IFittingProcessor*>(&perk))
            processor->Process(request);
    const auto* armor = dynamic_cast<const ItemArmor*>(Armor().Item());
    const float hp = static_cast<float>(kBaseHitPoints + (armor ? armor->CurrentHP() : 0));
    // Adding 0.5 before the cast rounds to the nearest whole number: a sum of 150 with a combined
    // factor of 1.25 gives 187.5, which is published as 188.
    hitPoints_.Set(static_cast<int>(hp * plane.HpKoef * request.HpMultypler + 0.5f));
    // The weapons are added up before the plane's factor is applied, so rounding happens once: 40
    // and 25 with a factor of 1.5 give 97.5, published as 98.
    const int power = WeaponPower(MainWeapon().Item()) + WeaponPower(SecondaryWeapon().Item());
    attackPower_.Set(static_cast<int>(static_cast<float>(power) * plane.PowerKoef() + 0.5f));
    // Agility is scaled and cut, not rounded, so a remaining fraction is lost.
    agility_.Set(static_cast<int>(plane.Agility * static_cast<float>(kAgilityScale)));
    owner_.MarkAsDirty();
}

std::vector<Model::EquipmentConfig> Fitting::GetEqipmentsConfig() const {
    std::vector<Model::EquipmentConfig> configs;
    for (int id = 1; id <= kSlots; ++id) {
        Model::EquipmentConfig config;
        // The answer of TryGetConfig is not looked at: each slot adds an entry, so the one for
        // slot id n is at index n - 1.
        GetSlot(static_cast<FittingSlotID>(id)).TryGetConfig(config);
        configs.push_back(std::move(config));
    }
    return configs;
}

std::vector<core::Json> Fitting::GetPerksData() const {
    std::vector<core::Json> perks;
    // Empty slots add nothing, so a position in the result does not tell which slot the perk came
    // from.
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots)
        if (ItemBooster* booster = slot->Item())
            perks.push_back(booster->BoostersPrefab().Perk().Serialize());
    return perks;
}

void Fitting::BattleStarted() {
    core::Log::Message("battle started!");
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots) {
        // This reference keeps the booster alive while the storage and then the slot let go of it.
        core::Ref<ItemBooster> booster(slot->Item());
        if (!booster || !booster->IsUnmontable()) continue;
        // SetBooster(nullptr) leaves a one-battle booster in the storage, so it is removed
        // explicitly here, before the slot clears its mark.
        storage_.RemoveBooster(*booster);
        slot->Place(nullptr);
    }
    owner_.MarkAsDirty();
}

void Fitting::Tick(int32_t now) {
    // A booster that expires at 1000 leaves on a tick of 1000, not on the one after.
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots)
        slot->Check(now);
}

void Fitting::Clear() {
    for (const core::Ref<FittingSlot>& slot : _slots)
        if (slot) slot->SetEquipment(nullptr);
    // Place is used so that clearing before a load or a new start does not consume timed boosters.
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots)
        slot->Place(nullptr);
}

void Fitting::InitNew() {
    Clear();
    // If the storage has no such gun, the main weapon slot stays empty.
    if (auto* gun = dynamic_cast<ItemEquipment*>(storage_.GetFirstItem(ItemID::WeaponMainMachinegun)))
        MainWeapon().SetEquipment(core::Ref<ItemEquipment>(gun));
    Recalculate();
}

void Fitting::Parse(const core::Json& map, int32_t now) {
    // The slots must be empty first, or items fitted earlier would fail the duplicate checks below
    // and be left out.
    Clear();
    for (const core::Json& entry : map.Get("slt").Items()) {
        FittingSlot* slot = GetSlot(entry.Get(FittingSlot::JSON_ID).AsInt(0));
        // An entry without an id reads as 0, for which GetSlot gives null, and is passed over.
        if (!slot) continue;
        const int uid = entry.Get(FittingSlot::JSON_ITEM).AsInt(0);
        if (uid == 0) continue;
        // A saved item in two slots stays in the first.
        if (auto* item = storage_.GetItem<ItemEquipment>(uid); item && !IsFitted(*item))
            slot->SetEquipment(core::Ref<ItemEquipment>(item));
    }
    for (const core::Json& entry : map.Get("bSlt").Items()) {
        const int id = entry.Get(BoosterSlot::JSON_ID).AsInt(0);
        if (id < 1 || id > kBoosterSlots) continue;
        const int uid = entry.Get(BoosterSlot::JSON_BOOSTER).AsInt(0);
        if (uid == 0) continue;
        core::Ref<ItemBooster> booster(storage_.GetItem<ItemBooster>(uid));
        // Place marks a booster with its slot, so one that is listed in both slots is taken by the
        // first entry and skipped at the second.
        if (!booster || booster->FittedSlot() != 0) continue;
        if (!booster->IsUnmontable()) {
            // The saved expiry has to be back before SetBooster runs, because that starts a new
            // countdown when it finds 0.
            booster->ExpierTime = entry.Get(BoosterSlot::JSON_EXPIRE).AsInt(0);
            if (booster->ExpierTime != 0 && booster->ExpierTime <= now) {
                // A booster that ran out in the meantime is removed here, since SetBooster would
                // refuse it but leave it in the storage.
                storage_.RemoveBooster(*booster);
                continue;
            }
        }
        GetBoosterSlot(id).SetBooster(std::move(booster));
    }
    // Runs even if no slot was filled, so the numbers match the loaded state.
    Recalculate();
}

void Fitting::GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    if (name) {
        writer.BeginMap(name);
    } else {
        writer.BeginMap();
    }
    writer.BeginArray("slt");
    // Going by id leaves out the null entry 0 and writes the slots in ascending order.
    for (int id = 1; id <= kSlots; ++id)
        GetSlot(static_cast<FittingSlotID>(id)).Write(writer);
    writer.EndArray();
    writer.BeginArray("bSlt");
    for (const core::Ref<BoosterSlot>& slot : _boosterSlots)
        slot->Write(writer);
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
