/*
 * Measures the screen area covered by the meshes under a scene object, as one box in GUI
 * coordinates with y down. It projects the corners of world bounds, not vertices, so the box can
 * be larger than the drawn shape.
 */
#include "presentation/battlescreens/support/ScreenBoxes.h"

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "ui/gui/CameraGUI.h"

#include <algorithm>
#include <vector>

namespace screens_test {

ScreenBox MeshesOnScreen(const engine::SceneObject& root, const engine::Camera& camera,
                         const engine::SceneObject* skip) {
    ScreenBox box;
    const float height = static_cast<float>(Nimbra::UI::CameraGUI::height());
    std::vector<engine::MeshRenderer*> renderers = root.GetComponentsInChildren<engine::MeshRenderer>();
    if (auto* own = root.GetComponent<engine::MeshRenderer>()) renderers.push_back(own);
    for (engine::MeshRenderer* renderer : renderers) {
        // Leaves out the skipped object together with everything below it.
        if (skip && (&renderer->Owner() == skip || renderer->Owner().IsDescendantOf(*skip))) continue;
        const engine::Bounds bounds = renderer->WorldBounds();
        if (bounds.Empty()) continue;
        // Each bit of the index picks max or min on one axis: corner 5, binary 101, is max x, min
        // y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const core::Vec3 p((corner & 1) ? bounds.max.x : bounds.min.x,
                               (corner & 2) ? bounds.max.y : bounds.min.y,
                               (corner & 4) ? bounds.max.z : bounds.min.z);
            const core::Vec3 s = camera.WorldToScreen(p);
            box.left = std::min(box.left, s.x);
            box.right = std::max(box.right, s.x);
            // The flip swaps the ends, so the highest projected y gives the top.
            box.top = std::min(box.top, height - s.y);
            box.bottom = std::max(box.bottom, height - s.y);
        }
    }
    return box;
}

} // namespace screens_test
