#pragma once
// The engine renderer that hands a GUI's 3-D elements to the scene's cameras, so
// they draw with the environment's 3-D camera among the scene's own objects.
#include "core/Ref.h"
#include "engine/scene/rendering/Renderer.h"

namespace Nimbra::UI {

class GUI;

class GuiWorldRenderer : public engine::ComponentOf<GuiWorldRenderer, engine::Renderer> {
public:
    explicit GuiWorldRenderer(GUI& gui);

    // Never culled: the elements move every frame and are few.
    engine::Bounds WorldBounds() const override { return {}; }
    void CollectDrawItems(std::vector<engine::DrawItem>& out) override;

private:
    core::Weak<GUI> gui_;
};

} // namespace Nimbra::UI
