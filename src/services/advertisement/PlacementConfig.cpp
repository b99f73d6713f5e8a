/*
 * Fills a placement from one JSON object; a missing "enabled" or "cooldown" reads as 0, so an
 * unconfigured placement is off and has no rest.
 */
#include "services/advertisement/PlacementConfig.h"

#include "framework/json/DictionaryExtension.h"

namespace Nimbra::Advertisement {

void PlacementFields::Parse(const core::Json& object) {
    using DataProcess::DictionaryExtension;
    Name = DictionaryExtension::GetString(object, "name");
    Enabled = DictionaryExtension::GetInt(object, "enabled", 0) != 0;
    ShowCooldown = DictionaryExtension::GetInt(object, "cooldown", 0);
}

} // namespace Nimbra::Advertisement
