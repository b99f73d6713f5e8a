/*
 * Creates one pass that draws nothing and queues it for each camera.
 */
#include "presentation/battleview/render/VerticslFog.h"

#include "engine/render/Material.h"

namespace Tarvok::Battle::FrontEnd {

void VerticslFog::Create() {
    m_ScriptablePass = std::make_unique<CustomRenderPass>(*this);
    m_ScriptablePass->renderPassEvent = kPassEvent;
}

void VerticslFog::AddRenderPasses(engine::PassQueue& renderer, const engine::RenderingData& data) {
    (void)data;
    // Before Create has run there is no pass, and nothing is queued.
    if (m_ScriptablePass) renderer.EnqueuePass(*m_ScriptablePass);
}

} // namespace Tarvok::Battle::FrontEnd
