#pragma once
// One fitted piece of equipment as the battle receives it: the template of its
// entity, the configuration handed to its components and the item's perk data.
#include "core/json/Json.h"

#include <string>

namespace Tarvok::Model {

struct EquipmentConfig {
    static constexpr const char* JSON_ENTITY = "ent";
    static constexpr const char* JSON_CONFIG = "cfg";

    std::string EntityID;
    core::Json Config;
    core::Json Perks;

    // "ent" as text (empty when missing) and "cfg" when it is an object.
    static EquipmentConfig Parse(const core::Json& root);
    // {"ent":..., "cfg":...}; the configuration is left out when there is none.
    core::Json ToJson() const;
    void ReplaceEntity(std::string replaced) { EntityID = std::move(replaced); }
};

} // namespace Tarvok::Model
