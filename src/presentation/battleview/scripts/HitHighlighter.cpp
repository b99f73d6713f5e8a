/*
 * Drives the emission colour of one renderer's material from Heat, which a hit sets to 1 and
 * Update lowers to 0. Without a renderer or material at start, hits and updates do nothing.
 */
#include "presentation/battleview/scripts/HitHighlighter.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/rendering/Renderer.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

void HitHighlighter::StartAction() {
    engine::Renderer* renderer = TargetRenderer.Get();
    if (!renderer) return;
    _heatColor = {0.7f, 0.4f, 0.0f, 1.0f};
    _targetMaterial = renderer->OwnMaterial();
    if (!_targetMaterial) return;
    _targetMaterial->SetTexture("_EmissionMap", engine::Texture::White());
    SetEmission(core::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

void HitHighlighter::SetEmission(const core::Vec4& color) {
    // The renderer may have gone with its object; its material copy went with it.
    if (_targetMaterial && TargetRenderer.Get()) _targetMaterial->SetColor("_EmissionColor", color);
}

void HitHighlighter::HitAction() {
    if (!_targetMaterial) return;
    // Heat is set, not added to, so a hit during a flash restarts the fade instead of stacking.
    Heat = 1.0f;
    SetEmission(_heatColor);
}

void HitHighlighter::Update() {
    if (!_targetMaterial || Heat <= 0.0f) return;
    // At 0.1 s a frame Heat runs 1, 0.6, 0.2, 0; the clamp makes the last write exactly zero,
    // after which Update returns early.
    Heat = std::max(0.0f, Heat - kFadePerSecond * Time().deltaSeconds);
    SetEmission(_heatColor * Heat);
}

} // namespace Tarvok::Battle::FrontEnd
