#pragma once
// Draws the camera's culled objects that pass a filter into a temporary texture
// cleared to transparent black, every one with one override material: the
// silhouette masks of icon cameras.
#include "presentation/battleview/render/FRenderPath.h"

#include "core/Ref.h"
#include "engine/render/RenderState.h"
#include "engine/render/passes/RenderContext.h"
#include "engine/render/passes/RenderTargetHandle.h"

#include <string>
#include <vector>

namespace engine {
class Material;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

enum class RenderQueueKind { Opaque, Transparent, All };

// Which objects a culled draw takes.
struct FilterSettings {
    RenderQueueKind RenderQueueType = RenderQueueKind::Opaque;
    uint32_t LayerMask = 0;
};

class RenderCulledObjectsPass : public FRenderPath {
public:
    RenderCulledObjectsPass(RenderFeature& owner, engine::RenderTargetHandle target, std::string tag);

    RenderCulledObjectsPass& OverrideMaterial(core::Ref<engine::Material> material);
    RenderCulledObjectsPass& AddStandartTags();
    RenderCulledObjectsPass& SetFilterData(RenderQueueKind queueType, uint32_t layerMask);

    void Configure(engine::CommandList& commands, const engine::TargetDesc& cameraTarget) override;
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

    const std::vector<std::string>& ShaderTags() const { return _shadersTags; }
    const engine::DrawFilter& Filter() const { return _filterSettings; }

private:
    engine::RenderTargetHandle _renderTargetHandle;
    std::string _pathTag;
    // Drawn with the override material's own state: the block overrides nothing.
    engine::RenderState _renderState;
    core::Ref<engine::Material> _overridedMaterial;
    std::vector<std::string> _shadersTags;
    engine::TargetDesc _activeFrameBuffer;
    engine::TargetDesc _outputTexture;
    engine::DrawFilter _filterSettings;
};

} // namespace Tarvok::Battle::FrontEnd
