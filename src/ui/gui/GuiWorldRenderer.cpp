/*
 * Adds the GUI's 3-D elements to the scene's draw items, turning billboards by the scene
 * renderer's basis, and adds nothing once the GUI is gone or removed.
 */
#include "ui/gui/GuiWorldRenderer.h"

#include "engine/scene/rendering/SceneRenderer.h"
#include "ui/gui/GUI.h"

namespace Nimbra::UI {

GuiWorldRenderer::GuiWorldRenderer(GUI& gui)
    : gui_(&gui) {}

void GuiWorldRenderer::CollectDrawItems(std::vector<engine::DrawItem>& out) {
    GUI* gui = gui_.Get();
    if (!gui || gui->removed()) return;
    const engine::ViewBasis& camera = engine::SceneRenderer::Get().Billboard();
    gui->CollectWorldDrawItems(out, {camera.right, camera.up, camera.forward});
}

} // namespace Nimbra::UI
