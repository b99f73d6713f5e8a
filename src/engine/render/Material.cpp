/*
 * Stores property values, keywords and state overrides on top of a shared shader and resolves them
 * on request. Numeric and vector reads look at the values set here, then at the shader's declared
 * default, then at a fixed fallback; matrix and texture reads skip the declared default.
 * KeywordMask and State merge the shader's own data with what is set here into the variant bits
 * and the render state.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"

#include "core/Ref.h"

namespace engine {
namespace {

const int kColorId = PropertyId("_Color");
const int kMainTexId = PropertyId("_MainTex");

// Lets numeric reads cross kinds: an int converts, a vector gives its x, and a matrix or texture
// reads as 0.
float AsFloat(const PropertyValue& v) {
    if (auto f = std::get_if<float>(&v)) return *f;
    if (auto i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto v4 = std::get_if<core::Vec4>(&v)) return v4->x;
    return 0.0f;
}

} // namespace

Material::Material(core::Ref<Shader> shader, std::string name)
    : name_(std::move(name))
    , shader_(std::move(shader)) {}

core::Ref<Material> Material::Clone() const {
    // Each member outside the constructor is copied by hand, so a new field must be added here or
    // clones lose it.
    auto copy = core::Make<Material>(shader_, name_);
    copy->values_ = values_;
    copy->keywords_ = keywords_;
    copy->queue_ = queue_;
    copy->cull_ = cull_;
    copy->depthWrite_ = depthWrite_;
    copy->depthTest_ = depthTest_;
    return copy;
}

void Material::SetShader(core::Ref<Shader> shader) { shader_ = std::move(shader); }

bool Material::HasProperty(int id) const { return shader_ && shader_->HasProperty(id); }

void Material::Set(int id, PropertyValue v) {
    // One entry is kept per id, and a new value replaces the old one even when its kind differs.
    // FindValue can therefore stop at the first match.
    for (auto& [key, value] : values_)
        if (key == id) {
            value = std::move(v);
            return;
        }
    values_.emplace_back(id, std::move(v));
}

const PropertyValue* Material::FindValue(int id) const {
    // The returned pointer leads into values_, so a later Set that adds an entry can leave it
    // dangling.
    for (const auto& [key, value] : values_)
        if (key == id) return &value;
    return nullptr;
}

void Material::SetTexture(int id, core::Ref<Texture> v) { Set(id, std::move(v)); }

float Material::GetFloat(int id) const {
    if (auto v = FindValue(id)) return AsFloat(*v);
    if (auto decl = shader_ ? shader_->FindProperty(id) : nullptr) return decl->value.x;
    return 0.0f;
}

int Material::GetInt(int id) const {
    if (auto v = FindValue(id)) {
        // An int is returned directly because a trip through float loses digits above 2^24:
        // 16777217 would come back as 16777216.
        if (auto i = std::get_if<int>(v)) return *i;
        return static_cast<int>(AsFloat(*v));
    }
    if (auto decl = shader_ ? shader_->FindProperty(id) : nullptr) return static_cast<int>(decl->value.x);
    return 0;
}

core::Vec4 Material::GetVector(int id) const {
    if (auto v = FindValue(id)) {
        if (auto v4 = std::get_if<core::Vec4>(v)) return *v4;
        return core::Vec4(AsFloat(*v), 0.0f, 0.0f, 0.0f);
    }
    if (auto decl = shader_ ? shader_->FindProperty(id) : nullptr) return decl->value;
    return core::Vec4(0.0f);
}

core::Mat4 Material::GetMatrix(int id) const {
    if (auto v = FindValue(id))
        if (auto m = std::get_if<core::Mat4>(v)) return *m;
    return core::Mat4(1.0f);
}

core::Ref<Texture> Material::GetTexture(int id) const {
    if (auto v = FindValue(id))
        if (auto t = std::get_if<core::Ref<Texture>>(v)) return *t;
    return nullptr;
}

void Material::SetTextureOffset(std::string_view name, const core::Vec2& offset) {
    int id = PropertyId(std::string(name) + "_ST");
    // Scale sits in x and y, offset in z and w, so each setter rewrites its half and keeps the
    // other. With nothing set here the start is scale 1 and offset 0; the shader's declared
    // default is not consulted.
    core::Vec4 st = FindValue(id) ? GetVector(id) : core::Vec4(1.0f, 1.0f, 0.0f, 0.0f);
    SetVector(id, core::Vec4(st.x, st.y, offset.x, offset.y));
}

void Material::SetTextureScale(std::string_view name, const core::Vec2& scale) {
    int id = PropertyId(std::string(name) + "_ST");
    core::Vec4 st = FindValue(id) ? GetVector(id) : core::Vec4(1.0f, 1.0f, 0.0f, 0.0f);
    SetVector(id, core::Vec4(scale.x, scale.y, st.z, st.w));
}

core::Vec2 Material::GetTextureOffset(std::string_view name) const {
    int id = PropertyId(std::string(name) + "_ST");
    return FindValue(id) ? core::Vec2(GetVector(id).z, GetVector(id).w) : core::Vec2(0.0f);
}

core::Vec2 Material::GetTextureScale(std::string_view name) const {
    int id = PropertyId(std::string(name) + "_ST");
    return FindValue(id) ? core::Vec2(GetVector(id).x, GetVector(id).y) : core::Vec2(1.0f);
}

core::Vec4 Material::MainColor() const { return GetColor(kColorId); }
void Material::SetMainColor(const core::Vec4& c) { SetColor(kColorId, c); }
core::Ref<Texture> Material::MainTexture() const { return GetTexture(kMainTexId); }
void Material::SetMainTexture(core::Ref<Texture> t) { SetTexture(kMainTexId, std::move(t)); }

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

uint64_t Material::KeywordMask() const {
    if (!shader_) return 0;
    uint64_t mask = 0;
    const auto& declared = shader_->Source().keywords;
    // Bit i belongs to the i-th declared keyword, so the declaration order fixes the mask.
    // Keywords past the 64th get no bit, as a shift by 64 or more is undefined.
    for (size_t i = 0; i < declared.size() && i < 64; ++i)
        if (IsKeywordEnabled(declared[i]) || ShaderGlobals::IsKeywordEnabled(declared[i]))
            mask |= uint64_t(1) << i;
    // A texture bound here or globally, as the draw will find it.
    for (const auto& p : shader_->Source().properties) {
        const int id = p.id;
        const int bit = p.type == PropertyType::Texture ? shader_->TextureBit(id) : -1;
        if (bit < 0) continue;
        bool bound = GetTexture(id) != nullptr;
        // A null texture set here counts as unbound, so the global one is still looked at.
        if (!bound)
            if (const PropertyValue* g = ShaderGlobals::Get(id))
                if (auto t = std::get_if<core::Ref<Texture>>(g)) bound = *t != nullptr;
        if (bound) mask |= uint64_t(1) << bit;
    }
    return mask;
}

int Material::RenderQueue() const {
    if (queue_ != kQueueFromShader) return queue_;
    // Without a shader the queue is 2000, below kTransparentQueueStart, so IsTransparent is false.
    return shader_ ? shader_->RenderQueue() : 2000;
}

RenderState Material::State() const {
    RenderState s = shader_ ? shader_->State() : RenderState{};
    if (shader_) {
        const auto& src = shader_->Source();
        // A zero id keeps the shader's own factor. Otherwise GetFloat also falls back to the
        // property's declared default.
        if (src.srcBlendProperty) s.srcBlend = BlendFactorFromNumber(GetFloat(src.srcBlendProperty));
        if (src.dstBlendProperty) s.dstBlend = BlendFactorFromNumber(GetFloat(src.dstBlendProperty));
    }
    // Overrides come last so that they win; an empty optional leaves the shader's setting in
    // place.
    if (cull_) s.cull = *cull_;
    if (depthWrite_) s.depthWrite = *depthWrite_;
    if (depthTest_) s.depthTest = *depthTest_;
    return s;
}

} // namespace engine
