#include "presentation/kit/pictures/TumbsScopeDescripter.h"

#include "engine/render/Bounds.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/kit/pictures/ItemThumb.h"

#include <cmath>

namespace Tarvok::Common {

namespace {
// From the front, above and to the right, the way the item windows show equipment.
const core::Vec3 kViewDirection = glm::normalize(core::Vec3(-0.55f, -0.6f, -1.0f));
constexpr float kMargin = 1.15f;

engine::Bounds ModelBounds(const engine::SceneObject& model) {
    engine::Bounds bounds;
    for (engine::Renderer* r : model.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->WorldBounds();
        if (b.Empty()) continue;
        bounds.Encapsulate(b.min);
        bounds.Encapsulate(b.max);
    }
    return bounds;
}
} // namespace

void TumbsScopeDescripter::Render(ItemThumb& thumb) {
    engine::Camera* camera = Camera();
    engine::SceneObject* holder = ModelHolder();
    if (!camera || !holder || !thumb.Model) return;
    engine::SceneObject& model = *thumb.Model;
    model.SetActive(true);
    model.SetParent(holder, false);
    model.SetLocalPosition(core::Vec3(0.0f));
    model.SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    model.SetLayerRecursively(kThumbLayer);

    const engine::Bounds bounds = ModelBounds(model);
    const core::Vec3 centre = bounds.Empty() ? holder->Position() : bounds.Center();
    const float radius = bounds.Empty() ? 1.0f : std::max(0.5f * glm::length(bounds.Size()), 0.01f);
    const float halfAngle = 0.5f * glm::radians(camera->fieldOfView);
    const float distance = kMargin * radius / std::sin(halfAngle);
    engine::SceneObject& eye = camera->Owner();
    eye.SetPosition(centre - kViewDirection * distance);
    eye.LookAt(centre);
    camera->nearPlane = std::max(0.01f, distance - 2.0f * radius);
    camera->farPlane = distance + 2.0f * radius;
    camera->cullingMask = 1u << kThumbLayer;
    camera->clearFlags = engine::ClearFlags::Color;
    camera->clearColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    camera->target = thumb.Image;
    // The scope's own key light, for this one picture; the scene's lights come back
    // with the next frame.
    for (engine::Light* light : Owner().GetComponentsInChildren<engine::Light>())
        light->Publish();
    camera->Render();
    camera->target = nullptr;
    // The picture is final; its depth buffer would only sit beside it.
    thumb.Image->DropDepth();

    model.SetParent(nullptr, false);
    model.SetActive(false);
}

} // namespace Tarvok::Common
