/*
 * Moves an item in and out of one slot and keeps the bindings that tie it to the fitting.
 * SetEquipment first lets go of the old item, then has the fitting clear the new one from its
 * other slot, publishes it and binds its level and tier; later changes of those lead to
 * EquipmentProcess. WatchUpgrades adds a third binding that leads to EvaluateAnyUpgrade. After
 * Detach the slot no longer reaches the fitting and SetEquipment does nothing.
 */
#include "domain/progress/fitting/FittingSlot.h"

#include "domain/progress/fitting/Fitting.h"

#include <stdexcept>

namespace Tarvok::Progress {
namespace {
constexpr const char* kDefaultMainWeapon = "player.wpn.main.machingun";
}

FittingSlot::FittingSlot(Fitting& fitting, FittingSlotID id)
    : fitting_(&fitting)
    , id_(id)
    , category_(CategoryOf(id))
    , equipment_("Equipment." + std::to_string(static_cast<int>(id))) {
    if (id == FittingSlotID::MainGun) {
        Model::EquipmentConfig gun;
        gun.EntityID = kDefaultMainWeapon;
        _defaultConfig = std::move(gun);
    }
}

FittingSlot::~FittingSlot() { ReleaseItem(); }

EquipmentCategory FittingSlot::CategoryOf(FittingSlotID id) {
    switch (id) {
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

void FittingSlot::ReleaseItem() {
    // The bindings go before availability_, since upgrade_ observes a value that availability_
    // provides.
    upgrade_.Release();
    level_.Release();
    tier_.Release();
    upgrade_ = {};
    level_ = {};
    tier_ = {};
    availability_ = nullptr;
    // The old item is still in equipment_ here, so its mark can be cleared; a mark that names
    // another slot stays, as when bay 4 lets go of an item marked 5.
    if (ItemEquipment* item = Item(); item && item->FittedSlot() == static_cast<int>(id_)) item->SetSlot(0);
}

void FittingSlot::Detach() {
    ReleaseItem();
    fitting_ = nullptr;
}

void FittingSlot::SetEquipment(core::Ref<ItemEquipment> item) {
    if (!fitting_) return;
    // Refitting the same item keeps its bindings and publishes nothing.
    if (item && item == equipment_.Value()) return;
    if (!item && !Item()) return;
    ReleaseItem();
    // One item sits in one slot: a drone bay moved to the other bay leaves the first.
    if (item) fitting_->Release(*item, *this);
    equipment_.Set(item);
    if (!item) {
        // The released upgrade_ binding can no longer report for this slot, so the new evaluation
        // is asked for here.
        fitting_->EvaluateAnyUpgrade();
        return;
    }
    item->SetSlot(static_cast<int>(id_));
    // A reforge changes the tier and keeps the level: both change the stats.
    _levelMuted = true;
    item->LevelObservable().BindObserver({this,
                                          [this](auto&) {
                                              if (!_levelMuted && fitting_) fitting_->EquipmentProcess();
                                          }},
                                         level_);
    item->TierObservable().BindObserver({this,
                                         [this](auto&) {
                                             if (!_levelMuted && fitting_) fitting_->EquipmentProcess();
                                         }},
                                        tier_);
    _levelMuted = false;
    if (fitting_->IsWatchingUpgrades()) WatchUpgrades(fitting_->Progress());
}

void FittingSlot::WatchUpgrades(GameProgress& progress) {
    ItemEquipment* item = Item();
    // An item already watched is not bound again; ReleaseItem resets availability_, so a newly
    // fitted item gets its own.
    if (!item || availability_) return;
    availability_ = core::Make<UpgradeAvailability>(core::Ref<ItemEquipment>(item), progress);
    // availability_ is set before the binding, whose first call comes at once, so that
    // IsUpgradeAvailable already answers for this item.
    availability_->IsUpgradeAvailable().BindObserver({this,
                                                      [this](auto&) {
                                                          if (fitting_) fitting_->EvaluateAnyUpgrade();
                                                      }},
                                                     upgrade_);
}

bool FittingSlot::IsUpgradeAvailable() const {
    return availability_ && availability_->IsUpgradeAvailable().Value();
}

bool FittingSlot::TryGetConfig(Model::EquipmentConfig& config) const {
    if (ItemEquipment* item = Item()) {
        config = item->GetConfig();
        return true;
    }
    // Just the main gun has a default; any other empty slot returns false and leaves config
    // untouched.
    if (!_defaultConfig) return false;
    config = *_defaultConfig;
    return true;
}

void FittingSlot::Write(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    if (name) {
        writer.BeginMap(name);
    } else {
        writer.BeginMap();
    }
    writer.WriteInt(JSON_ID, static_cast<int32_t>(id_));
    if (ItemEquipment* item = Item()) writer.WriteInt(JSON_ITEM, item->Uid());
    writer.EndMap();
}

} // namespace Tarvok::Progress
