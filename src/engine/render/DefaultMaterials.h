#pragma once
// One shared material for each kind of surface a baked mesh asks for: "lit" for the
// shaded body of a model, "glow" for its unlit bright parts, "ground" for terrain,
// lit the same way at its vertices. Renderers that were
// given no materials draw with these, so every copy of a model batches together.
#include "core/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class Material;

class DefaultMaterials {
public:
    // The shared material of a kind (unknown kinds are lit); null when its shader is missing.
    static core::Ref<Material> For(std::string_view kind);
    // The shader a kind is drawn with.
    static std::string ShaderOf(std::string_view kind);
};

} // namespace engine
