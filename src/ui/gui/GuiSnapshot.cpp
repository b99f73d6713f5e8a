#include "ui/gui/GuiSnapshot.h"

#include "engine/render/CameraView.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "ui/elements/Element.h"
#include "ui/gui/CameraGUI.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Nimbra::UI {

namespace {
// Deep enough for every z-index the GUI uses: elements are sorted, never clipped.
constexpr float kDepthRange = 100000.0f;
} // namespace

core::Ref<engine::RenderTexture> GetSnapshot(const Element& element, engine::RenderTexture* target,
                                             bool recurcivity, int border) {
    (void)target;
    (void)recurcivity;
    (void)border;
    // The box the element covers on the screen, where its ancestors' scales put it.
    const StyleRect box = element.ToScreen(
        StyleRect(element.v2Position().x, element.v2Position().y, element.v2Position().x + element.v2Size().x,
                  element.v2Position().y + element.v2Size().y, UnitType::pixel));
    const core::Vec2 at = box.topLeft();
    const core::Vec2 size(box.Width(), box.Height());
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    auto picture = core::Make<engine::RenderTexture>(width, height, false, 1, "gui snapshot");

    std::vector<engine::DrawItem> items;
    CollectSubtreeDrawItems(element, items);
    engine::CameraView view;
    // The element's box, y down as on screen, with the GUI camera's half-pixel nudge.
    view.projection =
        engine::CameraView::Orthographic(at.x, at.x + static_cast<float>(width),
                                         at.y + static_cast<float>(height), at.y, -kDepthRange, kDepthRange);
    view.view = glm::translate(core::Mat4(1.0f),
                               core::Vec3(CameraGUI::kViewShiftPixels, CameraGUI::kViewShiftPixels, 0.0f));
    view.orthographic = true;
    view.viewport = {0, 0, width, height};
    view.clear = engine::ClearFlags::Color;
    view.clearColor = {0.0f, 0.0f, 0.0f, 0.0f};
    view.cullingMask = CameraGUI::kGuiLayerMask;
    view.target = picture.Get();
    engine::SceneRenderer::Get().Frame().Render(view, items);
    return picture;
}

} // namespace Nimbra::UI
