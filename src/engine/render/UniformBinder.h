#pragma once
// Turns a material, the globals and the per-draw matrices into the uniform
// values and texture bindings of one program variant. A value comes from the
// material, else from the globals, else from the shader's declared default;
// unset textures sample white (or black where declared so). A switch's uniform is
// on when its keyword is, in the draw's keyword mask.
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"

#include "core/Math.h"

#include <vector>

namespace engine {

class Material;

struct DrawMatrices {
    core::Mat4 objectToWorld{1.0f};
    core::Mat4 view{1.0f};
    core::Mat4 projection{1.0f};
    core::Mat4 viewProjection{1.0f};
    core::Vec3 cameraPosition{0.0f};
};

class UniformBinder {
public:
    void Bind(const Shader::Variant& variant, const Material& material, const DrawMatrices& matrices,
              uint64_t keywordMask);

    const std::vector<UniformValue>& Uniforms() const { return uniforms_; }
    const std::vector<TextureBinding>& Textures() const { return textures_; }

private:
    std::vector<UniformValue> uniforms_;
    std::vector<TextureBinding> textures_;
};

} // namespace engine
