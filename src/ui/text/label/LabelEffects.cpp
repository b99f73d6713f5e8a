// The label's distance-field material: edge threshold and smoothing, and the
// outline, glow and drop shadow with their values.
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

void Label::DrawWith(engine::Shader* shader, LabelEffect shown) {
    if (!material_) return;
    if (shader && material_->GetShader() != shader) material_->SetShader(core::Ref<engine::Shader>(shader));
    material_->SetInt(kEffectProperty, static_cast<int>(shown));
}

void Label::SetEffect(LabelEffect effect) {
    if (activeEffect_ == effect) return;
    engine::Shader* shader = effect == LabelEffect::stroke       ? LabelShaders::Stroke()
                             : effect == LabelEffect::overGlow   ? LabelShaders::OverGlow()
                             : effect == LabelEffect::dropShadow ? LabelShaders::DropShadow()
                                                                 : LabelShaders::Normal();
    DrawWith(shader, effect);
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
    SetEffect(LabelEffect::none);
    return *this;
}

Label& Label::SDF_Effect_Stroke(const core::Vec4& color, float width, float smooth) {
    SetEffect(LabelEffect::stroke);
    SetEffectValues(color, width, smooth);
    return *this;
}

Label& Label::SDF_Effect_Overglow(const core::Vec4& color, float width, float smooth) {
    SetEffect(LabelEffect::overGlow);
    SetEffectValues(color, width, smooth);
    return *this;
}

Label& Label::SDF_Effect_DropShadow(const core::Vec4& color, float width, float smooth,
                                    const core::Vec2& offset) {
    SetEffect(LabelEffect::dropShadow);
    SetEffectValues(color, width, smooth);
    if (material_ && fontTexture)
        material_->SetVector("_effect_Offset",
                             core::Vec4(offset.x / static_cast<float>(fontTexture->Width()),
                                        offset.y / static_cast<float>(fontTexture->Height()), 0.0f, 0.0f));
    return *this;
}

Label& Label::SetFontRenderMode(FontRenderMode mode) {
    fontRenderMode = mode;
    // Like a change of blending below, this shows the text plain and keeps the effect's record.
    if (mode == FontRenderMode::destantionField) DrawWith(LabelShaders::Normal(), LabelEffect::none);
    return *this;
}

Element& Label::SetSharedMaterial(core::Ref<engine::Material> material) {
    Element::SetSharedMaterial(std::move(material));
    SDF_ApplaySharedParams();
    return *this;
}

void Label::Render_Blending(RMode_Blending blending) {
    if (blending != RMode_Blending::normal && blending != RMode_Blending::additive) return;
    engine::Shader* shader =
        fontRenderMode == FontRenderMode::pixelCorrection ? LabelShaders::Alpha() : LabelShaders::Normal();
    DrawWith(shader, LabelEffect::none);
}

} // namespace Nimbra::UI
