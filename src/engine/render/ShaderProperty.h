#pragma once
// Property names are interned once into small ids so materials and programs
// compare numbers, not strings. Values are one variant for materials and globals.
#include "engine/render/Texture.h"

#include "core/Math.h"
#include "core/Ref.h"

#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PropertyType : uint8_t { Float, Int, Vector, Color, Texture, Matrix };

using PropertyValue = std::variant<float, int, core::Vec4, core::Mat4, core::Ref<Texture>>;

// The same name always gives the same id within a process; ids start at 1.
int PropertyId(std::string_view name);
const std::string& PropertyName(int id);

// A property a shader declares, with the value a material starts from.
struct ShaderPropertyDecl {
    std::string name;
    int id = 0;
    PropertyType type = PropertyType::Float;
    core::Vec4 value{0.0f};        // numbers and colours
    std::string texture = "white"; // "white" or "black" for unset textures
};

} // namespace engine
