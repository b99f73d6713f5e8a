/*
 * Turns item and resource ids into names and tells whether a number is a known id. It all rests on
 * one fixed table searched by id: a missing row makes ItemName fall back to the digits and
 * IsKnownItemID answer false. ResourceName goes through the item's name, so apart from two special
 * cases a resource is named by its row in the same table.
 */
#include "domain/progress/items/ItemID.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Tarvok::Progress {
namespace {
// A new member of ItemID needs a row here and a larger array size; without the row its id counts
// as unknown and is named by its number.
constexpr std::array<std::pair<int, std::string_view>, 43> kNames{{
    {0, "none"},
    {1, "WeaponMainMachinegun"},
    {2, "WeaponMainFlamethrower"},
    {3, "WeaponMainPlasmaGun"},
    {4, "WeaponMainFlexibleLaser"},
    {5, "WeaponMainPulsePenetrationLaser"},
    {6, "WeaponMainGathling"},
    {7, "WeaponMainRayCannon"},
    {8, "WeaponMainShotgun"},
    {9, "WeaponMainPulseLaser"},
    {10, "WeaponMainPlazmaWhip"},
    {20, "WeaponSecondaryEnergiGun"},
    {21, "WeaponSecondaryRocketlauncher"},
    {40, "ArmorComposite"},
    {50, "DroneBayMachinegun"},
    {51, "DronBayBambleeBee"},
    {52, "DronBayMoloh"},
    {53, "DronBayAvenger"},
    {201, "ResourceCondensator"},
    {202, "ResourceElectronisc"},
    {203, "ResourceSaphire"},
    {204, "ResourceLead"},
    {205, "ResourcePolymer"},
    {206, "ResourceTransformator"},
    {207, "ResourceChip"},
    {208, "ResourceRuby"},
    {209, "ResourceIron"},
    {210, "ResourceKevlar"},
    {211, "ResourceSolenoid"},
    {212, "ResourceProcessor"},
    {213, "ResourceDiamond"},
    {214, "ResourceTitanium"},
    {215, "ResourceCarbon"},
    {220, "ResourceUranium"},
    {221, "ResourceJmih1"},
    {222, "ResourceJmih2"},
    {301, "Consumables_Gold"},
    {302, "Consumables_Stars"},
    {401, "Boosters_RepairKit"},
    {402, "Boosters_AddEngine"},
    {403, "Booster_ArmorPlates"},
    {404, "Booster_Lish"},
    {405, "Booster_Stars"},
}};

// The loop binds by reference, so the returned pointer leads into the static table and outlives
// the call.
const std::string_view* Find(int id) {
    for (const auto& [value, name] : kNames)
        if (value == id) return &name;
    return nullptr;
}
} // namespace

std::string ItemName(ItemID id) {
    const std::string_view* name = Find(static_cast<int>(id));
    return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

bool IsKnownItemID(int id) { return Find(id) != nullptr; }

std::string ResourceName(ResourceID id) {
    switch (id) {
    // Items 221 and 222 are named ResourceJmih1 and ResourceJmih2, so cutting the prefix would not
    // give these two names.
    case ResourceID::JmihResources:
        return "JmihResources";
    case ResourceID::JmihEquipment:
        return "JmihEquipment";
    default:
        break;
    }
    // The other resources share their names with their items, less the prefix.
    const std::string item = ItemName(ResourceItem(id));
    constexpr std::string_view kPrefix = "Resource";
    // Searching back from position 0 matches only at the start. Resource 20 becomes item 220,
    // "ResourceUranium", then "Uranium"; a resource 16 has no row 216 and comes back as "216".
    return item.rfind(kPrefix, 0) == 0 ? item.substr(kPrefix.size()) : item;
}

} // namespace Tarvok::Progress
