/*
 * Builds the tutorial jet from constants and the item registry, without reading the player's
 * inventory. The gun is made as a real item so that its configuration comes from the same code as
 * any other equipment.
 */
#include "presentation/home/tutorials/scripts/TutorialPlaneProvider.h"

#include "core/json/JsonReader.h"
#include "domain/progress/items/InventoryItemPrefab.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemRegistry.h"

#include <stdexcept>

namespace Tarvok::GUI::Tutorial {

std::vector<Model::EquipmentConfig> TutorialPlaneProvider::GetEqipmentsConfig() const {
    Progress::InventoryItemPrefab* prefab = items_.Get(Progress::ItemID::WeaponMainMachinegun);
    if (!prefab) throw std::logic_error("the tutorial jet needs the machine gun's configuration");
    core::Ref<Progress::InventoryItem> item = prefab->BuildItem();
    // Sets the tutorial's own values on the freshly built item: level 16 and tier 2. This must
    // come before GetConfig, which would otherwise describe the gun without them.
    item->Parse(core::ParseJson(kGunData));
    auto* gun = dynamic_cast<Progress::ItemEquipment*>(item.Get());
    if (!gun) throw std::logic_error("the machine gun's configuration is no equipment");
    return {gun->GetConfig()};
}

Battle::Core::PlayerPlaneConfig TutorialPlaneProvider::GetStartPlane() const {
    Battle::Core::PlayerPlaneConfig plane;
    plane.EntityID = kPlaneEntity;
    // An empty object, in keeping with GetPerksData, which also returns no perks.
    plane.Perks = core::Json::NewObject();
    plane.Characteristics = Model::ShipCharacteristics{1.0f, 1.0f, 1.0f, 1.0f};
    return plane;
}

} // namespace Tarvok::GUI::Tutorial
