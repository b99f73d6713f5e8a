#include "app/DemoScene.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

namespace app {

DemoScene::DemoScene(engine::Engine& engine)
    : engine_(engine) {
    engine_.On(
        engine::FrameStage::Render, [this](const engine::Time&) { Render(); }, this);
}

DemoScene::~DemoScene() { engine_.OffOwner(this); }

void DemoScene::Render() {
    const core::IVec2 screen = engine_.ScreenPixels();
    engine::PassDesc pass;
    pass.viewport = {0, 0, screen.x, screen.y};
    pass.clearColor = true;
    pass.clearDepth = true;
    pass.color = kNavy;
    engine::RenderDevice& device = engine::Graphics::Device();
    device.BeginPass(pass);
    device.EndPass();
}

} // namespace app
