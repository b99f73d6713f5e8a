/*
 * Turns the plane configuration into ShipPrefab objects and checks the values that later lookups
 * and slots rely on. Load reads the configuration and hands it to FromJson, which keeps the order
 * of the list; the hangar takes the first entry as its base plane.
 */
#include "domain/progress/hangar/ShipCollectionPrefab.h"

#include <stdexcept>

namespace Tarvok::Progress {

core::Ref<ShipCollectionPrefab> ShipCollectionPrefab::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath);
}

core::Ref<ShipCollectionPrefab> ShipCollectionPrefab::FromJson(const core::Json& collection,
                                                               std::string_view file) {
    auto result = core::Make<ShipCollectionPrefab>();
    const ConfigNode root(std::string(file), "", collection);
    for (const ConfigNode& node : root.Array("ships")) {
        auto ship = core::Make<ShipPrefab>();
        ship->Uid = node.Int("uid");
        // Planes are saved and found by uid and a lookup stops at the first match, so a second
        // plane with uid 3 would never be reached.
        for (const core::Ref<ShipPrefab>& other : result->ships_)
            if (other->Uid == ship->Uid) node.Fail("uid", "is used twice");
        ship->EntityID = node.String("entity");
        ship->Name = node.String("name");
        ship->Icon = LazyIcon{node.String("icon"), node.Float("iconScale", 1.0f)};
        ship->Tier = node.Int("tier", 1);
        // Left out, damage and attack default to 1 and leave the weapons' power unchanged.
        ship->Characteristics.DamageKoef = node.Float("damage", 1.0f);
        ship->Characteristics.AttakKoef = node.Float("attack", 1.0f);
        ship->Characteristics.HpKoef = node.Float("hp", 1.0f);
        ship->Characteristics.Agility = node.Float("agility", 1.0f);
        if (ship->Characteristics.HpKoef <= 0.0f) node.Fail("hp", "must be above 0");
        result->ships_.push_back(ship);
    }
    if (result->ships_.empty()) root.Fail("ships", "must list at least one plane");
    return result;
}

// Throws for an unknown uid, where Hangar::GetSlotByUid returns null.
ShipPrefab& ShipCollectionPrefab::GetShipPrefabData(int uid) const {
    for (const core::Ref<ShipPrefab>& ship : ships_)
        if (ship->Uid == uid) return *ship;
    throw std::out_of_range("no plane has the uid " + std::to_string(uid));
}

} // namespace Tarvok::Progress
