#pragma once
// Scrolls track and belt textures with the distance the part has covered: each listed
// renderer's own material gets the distance, scaled, as the v offset of a vector.
#include "presentation/battleview/procedural/Curvimeter.h"

#include "engine/scene/rendering/Renderer.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

struct SProcessedRender {
    core::Weak<engine::Renderer> RenderSource;
    std::string UvOffsetParam;

    static constexpr auto kFields =
        core::Fields(core::Field("RenderSource", &SProcessedRender::RenderSource),
                     core::Field("UvOffsetParam", &SProcessedRender::UvOffsetParam));
    int GetParamID() const;
};

class TextureOffsetter : public engine::ComponentOf<TextureOffsetter, Curvimeter> {
public:
    std::vector<SProcessedRender> _renderSources;
    float _unitToPixelValue = 0.01f;

    static constexpr auto kFields =
        core::Extend(Curvimeter::kFields, core::Field("_renderSources", &TextureOffsetter::_renderSources),
                     core::Field("_unitToPixelValue", &TextureOffsetter::_unitToPixelValue));

    TextureOffsetter() = default;
    TextureOffsetter(const TextureOffsetter&) = default;

protected:
    void StartAction() override;
    void MoveTo() override;

private:
    std::vector<int> _paramIDs;
};

} // namespace Tarvok::Battle::FrontEnd
