#pragma once
// A shader with values: numbers, colours, vectors, matrices and textures by
// property name (or id), local keywords, a render queue and overrides of the
// shader's cull and depth state. Clone copies the values cheaply; textures and
// the shader stay shared.
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperty.h"

#include "core/Ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Texture;

class Material : public core::Object {
public:
    static constexpr int kQueueFromShader = -1;
    static constexpr int kTransparentQueueStart = 2501;

    explicit Material(core::Ref<Shader> shader, std::string name = {});

    core::Ref<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Shader* GetShader() const { return shader_.Get(); }
    const core::Ref<Shader>& ShaderRef() const { return shader_; }
    void SetShader(core::Ref<Shader> shader);

    // Declared by the shader.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }

    void SetFloat(int id, float v) { Set(id, v); }
    void SetInt(int id, int v) { Set(id, v); }
    void SetVector(int id, const core::Vec4& v) { Set(id, v); }
    void SetColor(int id, const core::Vec4& v) { Set(id, v); }
    void SetMatrix(int id, const core::Mat4& v) { Set(id, v); }
    void SetTexture(int id, core::Ref<Texture> v);
    float GetFloat(int id) const;
    int GetInt(int id) const;
    core::Vec4 GetVector(int id) const;
    core::Vec4 GetColor(int id) const { return GetVector(id); }
    core::Mat4 GetMatrix(int id) const;
    core::Ref<Texture> GetTexture(int id) const;

    void SetFloat(std::string_view n, float v) { SetFloat(PropertyId(n), v); }
    void SetInt(std::string_view n, int v) { SetInt(PropertyId(n), v); }
    void SetVector(std::string_view n, const core::Vec4& v) { SetVector(PropertyId(n), v); }
    void SetColor(std::string_view n, const core::Vec4& v) { SetColor(PropertyId(n), v); }
    void SetMatrix(std::string_view n, const core::Mat4& v) { SetMatrix(PropertyId(n), v); }
    void SetTexture(std::string_view n, core::Ref<Texture> v) { SetTexture(PropertyId(n), std::move(v)); }
    float GetFloat(std::string_view n) const { return GetFloat(PropertyId(n)); }
    int GetInt(std::string_view n) const { return GetInt(PropertyId(n)); }
    core::Vec4 GetVector(std::string_view n) const { return GetVector(PropertyId(n)); }
    core::Vec4 GetColor(std::string_view n) const { return GetColor(PropertyId(n)); }
    core::Mat4 GetMatrix(std::string_view n) const { return GetMatrix(PropertyId(n)); }
    core::Ref<Texture> GetTexture(std::string_view n) const { return GetTexture(PropertyId(n)); }

    // Scale and offset of a texture property, stored as <name>_ST.
    void SetTextureOffset(std::string_view name, const core::Vec2& offset);
    void SetTextureScale(std::string_view name, const core::Vec2& scale);
    core::Vec2 GetTextureOffset(std::string_view name) const;
    core::Vec2 GetTextureScale(std::string_view name) const;

    // "_Color" and "_MainTex".
    core::Vec4 MainColor() const;
    void SetMainColor(const core::Vec4& c);
    core::Ref<Texture> MainTexture() const;
    void SetMainTexture(core::Ref<Texture> t);

    // The value set on this material, or null (globals and defaults are not looked at).
    const PropertyValue* FindValue(int id) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords_; }
    // The variant bits for the shader: keywords enabled here or globally, then the
    // texture properties bound here or globally.
    uint64_t KeywordMask() const;

    int RenderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }
    bool IsTransparent() const { return RenderQueue() >= kTransparentQueueStart; }

    void SetCull(std::optional<CullMode> cull) { cull_ = cull; }
    void SetDepthWrite(std::optional<bool> write) { depthWrite_ = write; }
    void SetDepthTest(std::optional<DepthTest> test) { depthTest_ = test; }
    // The shader's state with blend factors taken from properties where it asks,
    // and this material's overrides.
    RenderState State() const;

private:
    void Set(int id, PropertyValue v);

    std::string name_;
    core::Ref<Shader> shader_;
    std::vector<std::pair<int, PropertyValue>> values_;
    std::vector<std::string> keywords_;
    int queue_ = kQueueFromShader;
    std::optional<CullMode> cull_;
    std::optional<bool> depthWrite_;
    std::optional<DepthTest> depthTest_;
};

} // namespace engine
