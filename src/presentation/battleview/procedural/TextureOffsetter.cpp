/*
 * Writes the path summed up by the base class into a material parameter of each listed renderer,
 * skipping renderers that are gone or have no material.
 */
#include "presentation/battleview/procedural/TextureOffsetter.h"

#include "engine/render/Material.h"
#include "engine/scene/rendering/Renderer.h"

namespace Tarvok::Battle::FrontEnd {

int SProcessedRender::GetParamID() const { return engine::PropertyId(UvOffsetParam); }

void TextureOffsetter::StartAction() {
    Curvimeter::StartAction();
    _paramIDs.clear();
    // Each id keeps the index of its source, which MoveTo relies on; a source added later has no
    // id until the next start.
    for (const SProcessedRender& source : _renderSources)
        _paramIDs.push_back(source.GetParamID());
}

void TextureOffsetter::MoveTo() {
    const core::Vec4 offset{0.0f, SummaryPath() * _unitToPixelValue, 0.0f, 0.0f};
    for (size_t i = 0; i < _renderSources.size() && i < _paramIDs.size(); ++i)
        if (engine::Renderer* renderer = _renderSources[i].RenderSource.Get())
            if (engine::Material* material = renderer->OwnMaterial())
                material->SetVector(_paramIDs[i], offset);
}

} // namespace Tarvok::Battle::FrontEnd
