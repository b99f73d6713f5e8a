// The label's distance-field material: edge threshold and smoothing, and the
// outline, glow and drop-shadow shaders with their values.
#include "ui/text/label/Label.h"

#include "ui/text/label/LabelShaders.h"
#include "ui/text/packer/GlyphPacker.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Nimbra::UI {

Label& Label::SDF_SetThreshold(float smooth, float threshold) {
    _sdf_smooth = smooth;
    _sdf_threshold = threshold;
    if (material_) {
        material_->SetFloat("_Smooth", smooth);
        material_->SetFloat("_Threshold", threshold);
    }
    return *this;
}

void Label::SDF_ApplaySharedParams() {
    if (!material_) return;
    material_->SetFloat("_Smooth", _sdf_smooth);
    material_->SetFloat("_Threshold", _sdf_threshold);
    material_->SetVector("_MeshModifMatrix", matrixMeshModif());
}

void Label::SetEffectShader(LabelEffect effect, engine::Shader* shader) {
    if (activeEffect_ == effect) return;
    if (material_ && shader && material_->GetShader() != shader)
        material_->SetShader(core::Ref<engine::Shader>(shader));
    activeEffect_ = effect;
    SDF_ApplaySharedParams();
}

void Label::SetEffectValues(const core::Vec4& color, float width, float smooth) {
    if (!material_) return;
    material_->SetFloat("_effect_Width", width);
    material_->SetFloat("_effect_Smooth", smooth);
    material_->SetColor("_effect_Color", color);
}

Label& Label::SDF_Effect_None() {
    if (activeEffect_ != LabelEffect::none) {
        if (material_) material_->SetShader(core::Ref<engine::Shader>(LabelShaders::Normal()));
        activeEffect_ = LabelEffect::none;
        SDF_ApplaySharedParams();
    }
    return *this;
}

Label& Label::SDF_Effect_Stroke(const core::Vec4& color, float width, float smooth) {
    SetEffectShader(LabelEffect::stroke, LabelShaders::Stroke());
    SetEffectValues(color, width, smooth);
    return *this;
}

Label& Label::SDF_Effect_Overglow(const core::Vec4& color, float width, float smooth) {
    SetEffectShader(LabelEffect::overGlow, LabelShaders::OverGlow());
    SetEffectValues(color, width, smooth);
    return *this;
}

Label& Label::SDF_Effect_DropShadow(const core::Vec4& color, float width, float smooth,
                                    const core::Vec2& offset) {
    SetEffectShader(LabelEffect::dropShadow, LabelShaders::DropShadow());
    SetEffectValues(color, width, smooth);
    if (material_ && fontTexture)
        material_->SetVector("_effect_Offset",
                             core::Vec4(offset.x / static_cast<float>(fontTexture->Width()),
                                        offset.y / static_cast<float>(fontTexture->Height()), 0.0f, 0.0f));
    return *this;
}

Label& Label::SetFontRenderMode(FontRenderMode mode) {
    fontRenderMode = mode;
    if (mode == FontRenderMode::destantionField && material_)
        material_->SetShader(core::Ref<engine::Shader>(LabelShaders::Normal()));
    return *this;
}

Element& Label::SetSharedMaterial(core::Ref<engine::Material> material) {
    Element::SetSharedMaterial(std::move(material));
    SDF_ApplaySharedParams();
    return *this;
}

void Label::Render_Blending(RMode_Blending blending) {
    if (blending != RMode_Blending::normal && blending != RMode_Blending::additive) return;
    if (!material_) return;
    engine::Shader* shader =
        fontRenderMode == FontRenderMode::pixelCorrection ? LabelShaders::Alpha() : LabelShaders::Normal();
    material_->SetShader(core::Ref<engine::Shader>(shader));
}

} // namespace Nimbra::UI
