/*
 * Converts equipment from and to JSON; `Perks` is neither read nor written here.
 */
#include "domain/model/EquipmentConfig.h"

namespace Tarvok::Model {

EquipmentConfig EquipmentConfig::Parse(const core::Json& root) {
    EquipmentConfig config;
    config.EntityID = std::string(root.Get(JSON_ENTITY).AsString());
    core::Json cfg = root.Get(JSON_CONFIG);
    // Any other kind of value is dropped: {"ent":"gun","cfg":5} is written back as {"ent":"gun"}.
    if (cfg.IsObject()) config.Config = cfg;
    return config;
}

core::Json EquipmentConfig::ToJson() const {
    core::Json out = core::Json::NewObject(2);
    out.Set(JSON_ENTITY, EntityID);
    if (Config.IsObject()) out.Set(JSON_CONFIG, Config);
    return out;
}

} // namespace Tarvok::Model
