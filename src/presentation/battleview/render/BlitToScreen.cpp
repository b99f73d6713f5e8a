/*
 * Each pass takes a pooled command list under its tag, records one command, submits the list and
 * returns it to the pool.
 */
#include "presentation/battleview/render/BlitToScreen.h"

#include "engine/render/passes/CommandListPool.h"
#include "engine/render/passes/RenderContext.h"

namespace Tarvok::Battle::FrontEnd {

void BlitToScreen::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
    (void)data;
    engine::CommandList& commands = engine::CommandListPool::Get(_pathTag);
    commands.Blit(_sourceTargetID.id, _targetID.id);
    context.ExecuteCommandList(commands);
    engine::CommandListPool::Release(commands);
}

void ClearTexturesPass::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
    (void)data;
    engine::CommandList& commands = engine::CommandListPool::Get(_pathTag);
    // Frees the texture by the handle's id, so this pass has to run after the last one that reads
    // it.
    commands.ReleaseTemporaryRT(_renderTargetHandle.id);
    context.ExecuteCommandList(commands);
    engine::CommandListPool::Release(commands);
}

} // namespace Tarvok::Battle::FrontEnd
