#pragma once
// One equipment slot of the jet: it owns the item fitted in it and publishes it, marks
// the item as fitted here, and follows the item's level, tier and upgrade state for the
// fitting's stats. An empty main-gun slot still arms the jet with the default gun.
#include "domain/model/EquipmentConfig.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/json/JSON_Writer.h"

#include <optional>

namespace Tarvok::Progress {

class Fitting;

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

class FittingSlot : public core::Object {
public:
    static constexpr const char* JSON_ID = "id";
    static constexpr const char* JSON_ITEM = "item";

    FittingSlot(Fitting& fitting, FittingSlotID id);
    ~FittingSlot() override;

    FittingSlotID Id() const { return id_; }
    EquipmentCategory Category() const { return category_; }
    // Throws "Unknown slot id" for an id without an equipment slot.
    static EquipmentCategory CategoryOf(FittingSlotID id);

    Nimbra::Common::IObservableValueProvider<core::Ref<ItemEquipment>>& Equipment() const {
        return equipment_.Get();
    }
    ItemEquipment* Item() const { return equipment_.Value().Get(); }
    // Fits an item, or empties the slot with none; the caller picks an item of the
    // slot's category. An item fitted in another slot leaves that one first.
    void SetEquipment(core::Ref<ItemEquipment> item);
    // What the battle mounts here: the item's configuration, or the default one of an
    // empty slot. False when there is neither.
    bool TryGetConfig(Model::EquipmentConfig& config) const;
    bool IsUpgradeAvailable() const;

    // {"id", "item"}, the item left out for an empty slot.
    void Write(Nimbra::DataProcess::JSON_Writer& writer, const char* name = nullptr) const;

private:
    friend class Fitting;
    // From PlayerCreated on the slot follows whether its item can be upgraded, once
    // every section the rules read exists.
    void WatchUpgrades(GameProgress& progress);
    void ReleaseItem();
    void Detach();

    Fitting* fitting_;
    FittingSlotID id_;
    EquipmentCategory category_;
    std::optional<Model::EquipmentConfig> _defaultConfig;
    OwnedValue<core::Ref<ItemEquipment>> equipment_;
    core::Ref<UpgradeAvailability> availability_;
    Nimbra::Common::ObservableBinding<bool> upgrade_;
    Nimbra::Common::ObservableBinding<int> level_;
    Nimbra::Common::ObservableBinding<ItemTier> tier_;
    // Binding an observer runs it at once; that first call is no change of the item.
    bool _levelMuted = false;
};

} // namespace Tarvok::Progress
