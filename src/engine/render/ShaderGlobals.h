#pragma once
// Values and keywords every material sees: fog settings, camera vectors, GUI
// camera scale. A material's own value wins over a global of the same name.
#include "engine/render/ShaderProperty.h"

#include <string_view>

namespace engine {

class ShaderGlobals {
public:
    static void Set(int id, const PropertyValue& value);
    static void Set(std::string_view name, const PropertyValue& value);
    static const PropertyValue* Get(int id);
    static const PropertyValue* Get(std::string_view name) { return Get(PropertyId(name)); }

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
};

// The short form cameras and scene code use.
inline void SetGlobal(std::string_view name, PropertyValue value) {
    ShaderGlobals::Set(name, std::move(value));
}

} // namespace engine
