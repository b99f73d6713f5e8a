#pragma once
// Baked material files: a shader by name and the values that differ from its
// declared defaults, as JSON text.
//   {"shader": "Tarvok/Sprite", "queue": 3025, "keywords": ["GLOW"],
//    "properties": {"_Color": [1, 0.8, 0.2, 1], "_BlendingModeDst": 1, "_MainTex": "ui/atlas/bullets/atlas"},
//    "cull": "back", "zwrite": true}
// A property's kind comes from the shader's declaration: a number for floats and
// ints, four numbers (or "#RRGGBB[AA]") for colours and vectors, a content path for
// textures. Reading checks every name against the shader, so the baker and the
// game reject the same faults, each naming the file and the key.
#include "core/Math.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/ShaderSource.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Shader;

struct MaterialSource {
    struct Value {
        std::string name;
        PropertyType type = PropertyType::Float;
        core::Vec4 number{0.0f};
        std::string texture; // content path, textures only
    };
    std::string shader;
    std::optional<int> queue;
    std::vector<std::string> keywords;
    std::vector<Value> values;
    std::optional<CullMode> cull;
    std::optional<bool> depthWrite;
};

class MaterialFile {
public:
    // The shader's parsed source by name, or null when there is none.
    using ShaderLookup = std::function<const ShaderSource*(std::string_view name)>;
    using TextureLookup = std::function<core::Ref<Texture>(std::string_view path)>;

    // Nothing, with "<file>: <key>: <reason>" in error, on a fault (without the
    // file when it is empty, for callers that name it themselves).
    static std::optional<MaterialSource> Parse(std::string_view text, std::string_view file,
                                               const ShaderLookup& findShader, std::string& error);
    // The material of a parsed file over its shader; a texture that cannot be
    // found is a fault naming its key.
    static core::Ref<Material> Build(const MaterialSource& source, core::Ref<Shader> shader, std::string name,
                                     const TextureLookup& findTexture, std::string_view file,
                                     std::string& error);
};

} // namespace engine
