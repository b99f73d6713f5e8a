/*
 * Create builds the four passes once and ProcessPasses wires and queues them again on each call.
 * The mask lands in _txtAlphaSource, its blur in _txtAlphaBlured and the merge in _txtMerged,
 * which the blit takes to the camera target. Create has to run first, because ProcessPasses
 * dereferences the passes.
 */
#include "presentation/battleview/render/IconRenderingFeature.h"

#include "engine/render/Material.h"

namespace Tarvok::Battle::FrontEnd {

void IconRenderingFeature::Create() {
    // The handles are named before any pass is built, since the mask pass takes its handle by
    // value and would keep an unnamed one.
    _txtAlphaSource.Init("iconThumb_alphaSrc");
    _txtAlphaBlured.Init("iconThumb_alphaBlur");
    _txtMerged.Init("iconThumb_Merged");

    _maskRenderPath =
        std::make_unique<RenderCulledObjectsPass>(*this, _txtAlphaSource, "IconRenderingFeature.Mask");
    _maskRenderPath->OverrideMaterial(settings._maskMaterial)
        .AddStandartTags()
        .SetFilterData(settings._filterSettings.RenderQueueType, settings._filterSettings.LayerMask);

    _hardBlurPass =
        std::make_unique<FastBlurPass>(*this, _txtAlphaBlured, kBlurRadius, kBlurIterations, kBlurDownscale);
    _hardBlurPass->SetPassName("IconRenderingFeature.hardBlur");

    _mergePass = std::make_unique<ChanelsMerge>(*this, _txtMerged, "IconRenderingFeature.mergeAlpha");
    _blit = std::make_unique<BlitToScreen>("IconRenderingFeature.BlitFinal");
    CreateClearPath();
}

void IconRenderingFeature::ProcessPasses(engine::PassQueue& renderer, const engine::RenderingData& data) {
    (void)data;
    _hardBlurPass->sourceTargetID = _txtAlphaSource;
    _mergePass->SetSources(engine::RenderTargetHandle::CameraTarget(), _txtAlphaBlured);
    // The merge reads the camera target, so its result waits in _txtMerged until this copy.
    _blit->SetSource(_txtMerged, engine::RenderTargetHandle::CameraTarget());
    renderer.EnqueuePass(*_maskRenderPath);
    renderer.EnqueuePass(*_hardBlurPass);
    renderer.EnqueuePass(*_mergePass);
    renderer.EnqueuePass(*_blit);
}

} // namespace Tarvok::Battle::FrontEnd
