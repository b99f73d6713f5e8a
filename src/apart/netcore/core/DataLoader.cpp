/*
 * Turns JSON text on disk into values for the core: a file is read whole and kept only if its root
 * is an object, and small maps become vectors. The methods share no state.
 */
#include "apart/netcore/core/DataLoader.h"

#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;

core::Json DataLoader::LoadJSONData(const std::string& jsonFileName) {
    std::ifstream in(jsonFileName, std::ios::binary);
    if (!in) throw std::runtime_error("Could not find file '" + jsonFileName + "'");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Empty text returns null here and does not reach the parser.
    if (all.empty()) return {};
    core::Json root = Nimbra::DataProcess::Json::Parse(all);
    return root.IsObject() ? root : core::Json();
}

core::Vec3 DataLoader::ConvertJSON2Vector3(const core::Json& map) {
    return {DictionaryExtension::GetFloat(map, "x"), DictionaryExtension::GetFloat(map, "y"),
            DictionaryExtension::GetFloat(map, "z")};
}

// The map's z becomes the second component: x 2, y 5, z 7 gives (2, 7).
core::Vec2 DataLoader::ConvertJSON2Vector2(const core::Json& map) {
    return {DictionaryExtension::GetFloat(map, "x"), DictionaryExtension::GetFloat(map, "z")};
}

} // namespace Tarvok::Core::Battle
