// What the GUI camera draws: every shown drawing element, placed through its
// ancestors' rotations and scales, ordered by accumulated depth and then by tree order.
#include "engine/render/DrawItem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ui/elements/WhenShown.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/gui/GuiSnapshot.h"
#include "ui/render/RenderObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Nimbra::UI {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;

// An element faded out altogether leaves the screen as it was: the GUI shaders
// scale their alpha by the colour's (unless the colour is an overlay tint or the
// alpha is remapped), and blending weighted by source alpha then adds nothing. A
// full-screen flash waiting for its next hit costs no fragments.
bool FadedOut(const engine::Material& material) {
    static const int kColor = engine::PropertyId("_Color");
    const engine::PropertyValue* color = material.FindValue(kColor);
    const core::Vec4* rgba = color ? std::get_if<core::Vec4>(color) : nullptr;
    if (!rgba || rgba->a > 0.0f) return false;
    const engine::RenderState state = material.State();
    if (state.srcBlend != engine::BlendFactor::SrcAlpha) return false;
    if (state.dstBlend != engine::BlendFactor::OneMinusSrcAlpha && state.dstBlend != engine::BlendFactor::One)
        return false;
    return !material.IsKeywordEnabled("SGUI_TINT_OVERLAY") &&
           !material.IsKeywordEnabled("SGUI_CORRECTION_ALPHA_CLIP");
}

void Collect(const Element& e, const core::Mat4& parentWorld, const core::Vec2& parentPosition,
             std::vector<engine::DrawItem>& items) {
    if (!e.realVisible() || e.is3d()) return;
    core::Mat4 world = glm::translate(parentWorld, core::Vec3(e.v2Position() - parentPosition, 0.0f));
    if (e.rotationAngle() != 0.0f)
        world = glm::rotate(world, e.rotationAngle() * kDegreesToRadians, core::Vec3(0.0f, 0.0f, 1.0f));
    // The element's scale shrinks or grows everything drawn in it, children included.
    const core::Mat4 scaled =
        e.scale() == core::Vec2(1.0f) ? world : glm::scale(world, core::Vec3(e.scale(), 1.0f));
    const RenderObject* ro = e.renderObject();
    if (ro && ro->active && ro->HasMesh() && e.GetMaterial() && ro->mesh().VertexCount() > 0 &&
        !FadedOut(*e.GetMaterial())) {
        engine::DrawItem item;
        item.mesh = &ro->mesh();
        item.material = e.GetMaterial();
        item.world = scaled;
        item.layer = CameraGUI::kGuiLayer;
        item.sortingDepth = -static_cast<float>(e.curentZIndex());
        items.push_back(item);
    }
    e.AppendDrawItems(items);
    for (const Element* c = e.firstChild(); c; c = c->nextElement())
        Collect(*c, scaled, e.v2Position(), items);
}
// An element's place as its parent's world and position, through every ancestor.
core::Mat4 ParentWorld(const Element& e, core::Vec2& parentPosition) {
    std::vector<const Element*> chain;
    for (const Element* a = e.parentNode(); a; a = a->parentNode())
        chain.push_back(a);
    core::Mat4 world(1.0f);
    core::Vec2 position(0.0f);
    for (auto a = chain.rbegin(); a != chain.rend(); ++a) {
        world = glm::translate(world, core::Vec3((*a)->v2Position() - position, 0.0f));
        if ((*a)->rotationAngle() != 0.0f)
            world =
                glm::rotate(world, (*a)->rotationAngle() * kDegreesToRadians, core::Vec3(0.0f, 0.0f, 1.0f));
        if ((*a)->scale() != core::Vec2(1.0f)) world = glm::scale(world, core::Vec3((*a)->scale(), 1.0f));
        position = (*a)->v2Position();
    }
    parentPosition = position;
    return world;
}
} // namespace

void CollectSubtreeDrawItems(const Element& element, std::vector<engine::DrawItem>& items) {
    RunShownWork();
    core::Vec2 parentPosition;
    const core::Mat4 parentWorld = ParentWorld(element, parentPosition);
    Collect(element, parentWorld, parentPosition, items);
}

void GUI::CollectDrawItems(std::vector<engine::DrawItem>& items) const {
    RunShownWork();
    Collect(*root_, core::Mat4(1.0f), core::Vec2(0.0f), items);
}

void GUI::Render(engine::FrameRenderer& renderer, engine::RenderTexture* target) {
    GUI_CameraBehaviour::OnPreRender();
    drawItems_.clear();
    CollectDrawItems(drawItems_);
    engine::CameraView view = CameraGUI::View();
    view.target = target;
    renderer.Render(view, drawItems_);
}

} // namespace Nimbra::UI
