// What the 3-D camera draws of the GUI: every shown element under the 3-D root,
// each in the GUI's own frame (x right, y down, pixels) placed at its local
// position and rotation under its parent's frame, billboards turned to the camera.
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/gui/GUI.h"
#include "ui/render/RenderObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Nimbra::UI {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
// The GUI counts y downwards and the world upwards.
const core::Mat4 kFlipY = glm::scale(core::Mat4(1.0f), core::Vec3(1.0f, -1.0f, 1.0f));

bool IsBillboard(const Element& e) {
    const auto* quad = dynamic_cast<const TexturedRectBase*>(&e);
    return quad && quad->isBillboard();
}

// A world frame (the 3-D root's, an attached scene object's, a billboard's turn)
// is flipped into the GUI's frame once; elements below share their parent's.
core::Mat4 Placement(const Element& e, const core::Mat4& parentFrame, bool parentIsWorld,
                     const WorldView& view) {
    const bool attached = e.attachedTo() != nullptr;
    const core::Mat4 frame = attached ? e.attachedTo()->LocalToWorld() : parentFrame;
    const core::Vec3 position = e.localPosition3d();
    core::Mat4 placed;
    bool world = parentIsWorld || attached;
    if (IsBillboard(e)) {
        // Facing the camera: the quad's right is the camera's, its down the camera's down.
        placed = glm::translate(core::Mat4(1.0f), core::Vec3(frame * core::Vec4(position, 1.0f)));
        placed[0] = core::Vec4(view.right, 0.0f);
        placed[1] = core::Vec4(view.up, 0.0f);
        placed[2] = core::Vec4(view.forward, 0.0f);
        world = true;
    } else {
        placed = glm::translate(frame, position) * glm::mat4_cast(e.worldRotation());
    }
    placed = glm::scale(placed, core::Vec3(e.scale(), 1.0f));
    if (world) placed *= kFlipY;
    if (e.rotationAngle() != 0.0f)
        placed = glm::rotate(placed, e.rotationAngle() * kDegreesToRadians, core::Vec3(0.0f, 0.0f, 1.0f));
    return placed;
}

void Collect(const Element& e, const core::Mat4& parentFrame, bool parentIsWorld, const WorldView& view,
             std::vector<engine::DrawItem>& items) {
    if (!e.realVisible()) return;
    // An element hung on a scene object goes with it while the object is inactive.
    if (const engine::SceneObject* on = e.attachedTo(); on && !on->ActiveInHierarchy()) return;
    const core::Mat4 frame = Placement(e, parentFrame, parentIsWorld, view);
    const RenderObject* ro = e.renderObject();
    if (ro && ro->active && ro->HasMesh() && e.GetMaterial() && ro->mesh().VertexCount() > 0) {
        engine::DrawItem item;
        item.mesh = &ro->mesh();
        item.material = e.GetMaterial();
        item.world = frame;
        item.layer = e.layer();
        items.push_back(item);
    }
    for (const Element* c = e.firstChild(); c; c = c->nextElement())
        Collect(*c, frame, false, view, items);
}
} // namespace

void GUI::CollectWorldDrawItems(std::vector<engine::DrawItem>& items, const WorldView& view) const {
    if (!root3d_->realVisible()) return;
    for (const Element* c = root3d_->firstChild(); c; c = c->nextElement())
        Collect(*c, core::Mat4(1.0f), true, view, items);
}

} // namespace Nimbra::UI
