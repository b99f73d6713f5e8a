#pragma once
// Gives a camera's picture a soft alpha channel cut from the silhouette of chosen
// objects: a mask of them, blurred at half size, merged as alpha under the
// camera's colour and copied back. 3-D thumbnails get transparent backgrounds so.
#include "presentation/battleview/render/BlitToScreen.h"
#include "presentation/battleview/render/ChanelsMerge.h"
#include "presentation/battleview/render/FastBlurPass.h"
#include "presentation/battleview/render/RenderCulledObjectsPass.h"
#include "presentation/battleview/render/RenderFeature.h"

#include <memory>

namespace Tarvok::Battle::FrontEnd {

struct IconRendererSetting {
    core::Ref<engine::Material> _maskMaterial;
    FilterSettings _filterSettings;
};

class IconRenderingFeature : public RenderFeature {
public:
    static constexpr float kBlurRadius = 2.0f;
    static constexpr int kBlurIterations = 3;
    static constexpr int kBlurDownscale = 1;

    IconRendererSetting settings;

    void Create() override;
    void ProcessPasses(engine::PassQueue& renderer, const engine::RenderingData& data) override;

    RenderCulledObjectsPass* MaskPass() const { return _maskRenderPath.get(); }
    FastBlurPass* BlurPass() const { return _hardBlurPass.get(); }
    ChanelsMerge* MergePass() const { return _mergePass.get(); }
    BlitToScreen* FinalPass() const { return _blit.get(); }
    engine::RenderPass* ClearPass() const { return _clearPass.get(); }

private:
    engine::RenderTargetHandle _txtAlphaSource;
    engine::RenderTargetHandle _txtAlphaBlured;
    engine::RenderTargetHandle _txtMerged;
    std::unique_ptr<RenderCulledObjectsPass> _maskRenderPath;
    std::unique_ptr<FastBlurPass> _hardBlurPass;
    std::unique_ptr<ClearTexturesPass> _clearPath;
    std::unique_ptr<ChanelsMerge> _mergePass;
    std::unique_ptr<BlitToScreen> _blit;
};

} // namespace Tarvok::Battle::FrontEnd
