/*
 * Keeps one process-wide table of shader values by property id and one set of enabled keywords,
 * which the static methods read and write. Names go through PropertyId first, so both forms of Set
 * reach the same entry. The reset hook empties both.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/render/Texture.h"

#include "core/Statics.h"

#include <set>
#include <unordered_map>

namespace engine {
namespace {

struct Globals {
    std::unordered_map<int, PropertyValue> values;
    std::set<std::string, std::less<>> keywords;
};

Globals& G() {
    static Globals g;
    return g;
}

const core::ResetHook resetGlobals([] { G() = {}; });

} // namespace

void ShaderGlobals::Set(int id, const PropertyValue& value) { G().values[id] = value; }

void ShaderGlobals::Set(std::string_view name, const PropertyValue& value) { Set(PropertyId(name), value); }

void SetGlobal(std::string_view name, const PropertyValue& value) {
    ShaderGlobals::Set(PropertyId(name), value);
}

// Null when nothing was set. The pointer leads into the map: later Sets of other ids leave it
// valid, a reset does not.
const PropertyValue* ShaderGlobals::Get(int id) {
    auto& values = G().values;
    auto it = values.find(id);
    return it == values.end() ? nullptr : &it->second;
}

void ShaderGlobals::EnableKeyword(std::string_view keyword) { G().keywords.emplace(keyword); }

void ShaderGlobals::DisableKeyword(std::string_view keyword) {
    auto& k = G().keywords;
    if (auto it = k.find(keyword); it != k.end()) k.erase(it);
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) { return G().keywords.contains(keyword); }

} // namespace engine
