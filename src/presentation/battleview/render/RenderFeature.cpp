/*
 * Tracks the temporary textures a feature's passes take and releases them together.
 * AddRenderPasses queues the subclass's passes and then the clear pass; GetTemporaryRT fills
 * _usedTextures while the passes run, and ClreatPathAction empties it.
 */
#include "presentation/battleview/render/RenderFeature.h"

#include "engine/render/passes/CommandListPool.h"
#include "engine/render/passes/RenderContext.h"

namespace Tarvok::Battle::FrontEnd {

RenderFeature::RenderFeature() { _usedTextures.reserve(kUsedTexturesRoom); }

void RenderFeature::AddRenderPasses(engine::PassQueue& renderer, const engine::RenderingData& data) {
    ProcessPasses(renderer, data);
    // There is a clear pass only if the subclass has called CreateClearPath, usually from its
    // Create.
    if (_clearPass) renderer.EnqueuePass(*_clearPass);
}

void RenderFeature::GetTemporaryRT(engine::CommandList& commands, int id, const engine::TargetDesc& desc,
                                   engine::TextureFilter filter) {
    // Nothing is merged here: an id taken twice is recorded twice and released twice.
    _usedTextures.push_back(TargetContext{&commands, id});
    commands.GetTemporaryRT(id, desc.width, desc.height, filter, desc.depth);
}

void RenderFeature::CreateClearPath() {
    // The pass belongs to this feature and runs only inside its frames.
    _clearPass = std::make_unique<CustomPath>(
        "clearPath", [this](engine::RenderContext& context, const engine::RenderingData& data) {
            ClreatPathAction(context, data);
        });
}

void RenderFeature::ClreatPathAction(engine::RenderContext& context, const engine::RenderingData& data) {
    (void)data;
    engine::CommandList& commands = engine::CommandListPool::Get("clearPath");
    // The releases are recorded in this pass's own list, not in the lists that asked for the
    // textures.
    for (const TargetContext& used : _usedTextures)
        commands.ReleaseTemporaryRT(used.Id);
    context.ExecuteCommandList(commands);
    engine::CommandListPool::Release(commands);
    // Without this the next frame would release the same ids again.
    _usedTextures.clear();
}

void RenderFeature::SetTargetCamera(engine::Camera* camera) { targetCamera = camera; }

} // namespace Tarvok::Battle::FrontEnd
