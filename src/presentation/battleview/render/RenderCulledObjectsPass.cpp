/*
 * Fills one temporary texture with the objects that match a layer mask and a queue range. The
 * chained setters choose material, shader tags and filter beforehand; then Configure takes the
 * texture at the camera's size, and Execute clears it and draws. Releasing the texture is left to
 * the owning feature.
 */
#include "presentation/battleview/render/RenderCulledObjectsPass.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/passes/CommandListPool.h"
#include "presentation/battleview/render/RenderFeature.h"

namespace Tarvok::Battle::FrontEnd {

RenderCulledObjectsPass::RenderCulledObjectsPass(RenderFeature& owner, engine::RenderTargetHandle target,
                                                 std::string tag)
    : FRenderPath(owner)
    , _renderTargetHandle(target)
    , _pathTag(std::move(tag)) {
    // With no layer bit set, the filter names no layer until SetFilterData is called.
    _filterSettings.layerMask = 0;
}

RenderCulledObjectsPass& RenderCulledObjectsPass::OverrideMaterial(core::Ref<engine::Material> material) {
    _overridedMaterial = std::move(material);
    return *this;
}

RenderCulledObjectsPass& RenderCulledObjectsPass::AddStandartTags() {
    // Tags are appended, so a second call would list the same tag twice.
    _shadersTags.emplace_back(engine::kForwardPassTag);
    return *this;
}

RenderCulledObjectsPass& RenderCulledObjectsPass::SetFilterData(RenderQueueKind queueType,
                                                                uint32_t layerMask) {
    // Masks are cut from solid objects only, whatever queue type is asked for.
    (void)queueType;
    _filterSettings.minQueue = 0;
    _filterSettings.maxQueue = engine::FrameRenderer::kOpaqueQueueEnd;
    _filterSettings.layerMask = layerMask;
    return *this;
}

void RenderCulledObjectsPass::Configure(engine::CommandList& commands,
                                        const engine::TargetDesc& cameraTarget) {
    _activeFrameBuffer = cameraTarget;
    engine::TargetDesc desc;
    // Only width and height come from the camera's description; the mask has no depth buffer of
    // its own.
    desc.width = cameraTarget.width;
    desc.height = cameraTarget.height;
    desc.depth = false;
    // Going through the owner records the id, which is how its clear pass knows to release it.
    Owner->GetTemporaryRT(commands, _renderTargetHandle.id, desc, engine::TextureFilter::Bilinear);
}

void RenderCulledObjectsPass::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
    (void)data;
    engine::CommandList& commands = engine::CommandListPool::Get(_pathTag);
    commands.SetRenderTarget(_renderTargetHandle.id);
    commands.ClearRenderTarget(true, true, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    context.ExecuteCommandList(commands);
    // The draw below goes straight to the context, so the clear has to be submitted before it.
    // Emptying the list then keeps the second submission from clearing the finished mask.
    commands.Clear();
    context.DrawRenderers(_filterSettings, _shadersTags, _overridedMaterial.Get());
    context.ExecuteCommandList(commands);
    engine::CommandListPool::Release(commands);
}

} // namespace Tarvok::Battle::FrontEnd
