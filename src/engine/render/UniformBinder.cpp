/*
 * Resolves each uniform of a shader variant to a value, and each sampler to a texture and its
 * unit. Bind fills two lists from scratch, which the device later reads as part of a draw. The
 * order of the tests sets the priority: switches and per-draw matrices come before the material,
 * so a material value under one of those names has no effect.
 */
#include "engine/render/UniformBinder.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct BuiltinIds {
    int objectToWorld = PropertyId(BuiltinUniform::kObjectToWorld);
    int normalToWorld = PropertyId(BuiltinUniform::kNormalToWorld);
    int matrixV = PropertyId(BuiltinUniform::kMatrixV);
    int matrixP = PropertyId(BuiltinUniform::kMatrixP);
    int matrixVP = PropertyId(BuiltinUniform::kMatrixVP);
    int cameraPosition = PropertyId(BuiltinUniform::kCameraPosition);
};

// The ids are looked up once, on the first call, so that Bind compares integers and not names.
const BuiltinIds& Builtins() {
    static const BuiltinIds ids;
    return ids;
}

void Store(UniformValue& u, const float* data, int count) { std::copy_n(data, count, u.f.begin()); }

void StoreMatrix(UniformValue& u, const core::Mat4& m) { Store(u, &m[0][0], 16); }

// Scalars and vectors fill both the float and the integer slot, because the uniform's type may
// differ from the value's: a float 2.7 bound to an int uniform arrives as 2.
void StoreValue(UniformValue& u, const PropertyValue& value) {
    if (auto f = std::get_if<float>(&value)) {
        u.f[0] = *f;
        u.i = static_cast<int>(*f);
    } else if (auto i = std::get_if<int>(&value)) {
        u.f[0] = static_cast<float>(*i);
        u.i = *i;
    } else if (auto v = std::get_if<core::Vec4>(&value)) {
        Store(u, &(*v)[0], 4);
        u.i = static_cast<int>(v->x);
    } else if (auto m = std::get_if<core::Mat4>(&value)) {
        // A Mat3 uniform needs nine floats in a row, so the upper-left 3 x 3 is copied out first;
        // the first nine of the sixteen would include elements of the fourth row.
        if (u.type == UniformType::Mat3) {
            core::Mat3 m3(*m);
            Store(u, &m3[0][0], 9);
        } else {
            StoreMatrix(u, *m);
        }
    }
}

// The suffix alone does not count: the name needs at least one character before "_ST".
bool IsScaleOffset(int id) {
    const std::string& name = PropertyName(id);
    return name.size() > 3 && name.ends_with("_ST");
}

} // namespace

void UniformBinder::Bind(const Shader::Variant& variant, const Material& material, const DrawMatrices& m,
                         uint64_t keywordMask) {
    // Both lists describe the latest Bind only; anything kept from an earlier one must have been
    // copied.
    uniforms_.clear();
    textures_.clear();
    const BuiltinIds& ids = Builtins();
    const Shader* shader = material.GetShader();
    for (const auto& b : variant.uniforms) {
        UniformValue u;
        u.location = b.location;
        u.type = b.type;
        if (b.type == UniformType::Sampler) {
            core::Ref<Texture> texture = material.GetTexture(b.property);
            if (!texture)
                if (auto g = ShaderGlobals::Get(b.property))
                    if (auto t = std::get_if<core::Ref<Texture>>(g)) texture = *t;
            if (!texture) {
                auto decl = shader ? shader->FindProperty(b.property) : nullptr;
                texture = decl && decl->texture == "black" ? Texture::Black() : Texture::White();
            }
            // The sampler's value is the unit number, and the binding below puts the texture on
            // that same unit.
            u.i = b.unit;
            textures_.push_back({b.unit, texture->GpuTexture()});
        } else if (const int bit = shader ? shader->SwitchBit(b.property) : -1; bit >= 0) {
            // The switch's own bit, moved to the lowest place: with bit 2, a mask of 0b100 gives 1
            // and 0b011 gives 0.
            u.i = static_cast<int>((keywordMask >> bit) & 1);
            u.f[0] = static_cast<float>(u.i);
        } else if (b.property == ids.objectToWorld) {
            StoreMatrix(u, m.objectToWorld);
        } else if (b.property == ids.normalToWorld) {
            // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
            // a scale of 2 along x becomes 0.5 for normals.
            core::Mat3 n = glm::transpose(glm::inverse(core::Mat3(m.objectToWorld)));
            Store(u, &n[0][0], 9);
        } else if (b.property == ids.matrixV) {
            StoreMatrix(u, m.view);
        } else if (b.property == ids.matrixP) {
            StoreMatrix(u, m.projection);
        } else if (b.property == ids.matrixVP) {
            StoreMatrix(u, m.viewProjection);
        } else if (b.property == ids.cameraPosition) {
            Store(u, &m.cameraPosition[0], 3);
        } else if (auto v = material.FindValue(b.property)) {
            StoreValue(u, *v);
        } else if (auto g = ShaderGlobals::Get(b.property)) {
            StoreValue(u, *g);
        } else if (auto decl = shader ? shader->FindProperty(b.property) : nullptr) {
            Store(u, &decl->value[0], 4);
            u.i = static_cast<int>(decl->value.x);
        } else if (IsScaleOffset(b.property)) {
            // A scale of one leaves the texture at its own size when nothing has set the tiling.
            u.f[0] = u.f[1] = 1.0f;
        } else if (b.type == UniformType::Mat4 || b.type == UniformType::Mat3) {
            // An unset matrix becomes the identity, since a zero one would collapse every vertex
            // to a point. For Mat3 the sixteen floats are overwritten by the nine of a tight 3 x
            // 3.
            StoreMatrix(u, core::Mat4(1.0f));
            if (b.type == UniformType::Mat3) {
                core::Mat3 id(1.0f);
                Store(u, &id[0][0], 9);
            }
        }
        uniforms_.push_back(u);
    }
}

} // namespace engine
