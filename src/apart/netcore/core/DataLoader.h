#pragma once
// Reads the core's JSON documents from files and its small vector maps.
#include "core/Math.h"
#include "core/json/Json.h"

#include <string>

namespace Tarvok::Core::Battle {

class DataLoader {
public:
    // The document's top-level object; null for an empty file, a text that does not
    // parse or is not an object. A missing file throws std::runtime_error naming it.
    static core::Json LoadJSONData(const std::string& jsonFileName);
    // {"x","y","z"}; missing components read 0.
    static core::Vec3 ConvertJSON2Vector3(const core::Json& map);
    // {"x","z"}: the field plane's two axes.
    static core::Vec2 ConvertJSON2Vector2(const core::Json& map);
};

} // namespace Tarvok::Core::Battle
