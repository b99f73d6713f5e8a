#include "presentation/battlescreens/gui/JetReach.h"

#include "core/math/Ray.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/core/PlayerControll.h"
#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/procedural/GroundShadow.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Tarvok::Emvironments::Battle {

namespace {

namespace Sim = Tarvok::Battle;
using Sim::BackEnd::BackCamera;
using Sim::BackEnd::CameraData;

// The jet's offset from the camera that follows it: x minus the camera's follow.
float Slide(float x) { return x - BackCamera::SideOffset(x); }

// The x at which the jet slides this far from the camera; the slide grows with x.
float XForSlide(float slide) {
    const float sign = slide < 0.0f ? -1.0f : 1.0f;
    const float target = slide * sign;
    float lo = 0.0f, hi = Sim::Core::PlayerControll::MAX_DEVIATION_SIDE;
    while (Slide(hi) < target)
        hi *= 2.0f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (Slide(mid) < target ? lo : hi) = mid;
    }
    return lo * sign;
}

// The inward normal of the view's side through the two viewport corners at x.
core::Vec3 SideNormal(const engine::Camera& camera, float viewportX) {
    const core::Vec3 low = camera.ViewportPointToRay({viewportX, 0.0f}).direction;
    const core::Vec3 high = camera.ViewportPointToRay({viewportX, 1.0f}).direction;
    core::Vec3 n = glm::cross(low, high);
    const core::Vec3 centre = camera.ViewportPointToRay({0.5f, 0.5f}).direction;
    if (glm::dot(n, centre) < 0.0f) n = -n;
    return n;
}

} // namespace

void JetReach::Measure(const engine::SceneObject& jetRoot) {
    std::vector<const engine::SceneObject*> shadows;
    for (const auto* shadow : jetRoot.GetComponentsInChildren<Sim::FrontEnd::GroundShadow>(true))
        if (const engine::SceneObject* blob = shadow->Blob()) shadows.push_back(blob);
    if (const auto* own = jetRoot.GetComponent<Sim::FrontEnd::GroundShadow>())
        if (const engine::SceneObject* blob = own->Blob()) shadows.push_back(blob);
    std::vector<engine::MeshRenderer*> renderers = jetRoot.GetComponentsInChildren<engine::MeshRenderer>();
    if (auto* own = jetRoot.GetComponent<engine::MeshRenderer>()) renderers.push_back(own);
    const core::Vec3 origin = jetRoot.Position();
    for (const engine::MeshRenderer* renderer : renderers) {
        const engine::SceneObject& object = renderer->Owner();
        const bool shadow = std::any_of(shadows.begin(), shadows.end(), [&](const engine::SceneObject* blob) {
            return &object == blob || object.IsDescendantOf(*blob);
        });
        if (shadow) continue;
        const engine::Bounds bounds = renderer->WorldBounds();
        if (bounds.Empty()) continue;
        const core::Vec3 lo = bounds.min - origin, hi = bounds.max - origin;
        _min = _measured ? glm::min(_min, lo) : lo;
        _max = _measured ? glm::max(_max, hi) : hi;
        _measured = true;
    }
}

JetReach::Range JetReach::Sides(const engine::Camera& camera, float forward, float lift) const {
    const core::Vec3 right = SideNormal(camera, 1.0f);
    const core::Vec3 left = SideNormal(camera, 0.0f);
    // The jet's centre from the camera, as the camera rests over the scrolling: the
    // shake comes and goes and is left out.
    const float y =
        Sim::FrontEnd::LevelFrontEnd::kPlaneHeight + std::max(lift, 0.0f) - CameraData::CAMERA_Y_OFFSET;
    const float z = Sim::Core::PlayerControll::START_OFFSET + forward;
    float highest = std::numeric_limits<float>::max();
    float lowest = std::numeric_limits<float>::lowest();
    for (int corner = 0; corner < 8; ++corner) {
        const core::Vec3 d((corner & 1) ? _max.x : _min.x, (corner & 2) ? _max.y : _min.y,
                           (corner & 4) ? _max.z : _min.z);
        // A corner is in view while n . (slide + d.x, y + d.y, z + d.z) >= 0 for both sides.
        const float restRight = right.y * (y + d.y) + right.z * (z + d.z);
        const float restLeft = left.y * (y + d.y) + left.z * (z + d.z);
        if (right.x < 0.0f) highest = std::min(highest, restRight / -right.x - d.x);
        if (left.x > 0.0f) lowest = std::max(lowest, -restLeft / left.x - d.x);
    }
    Range range;
    range.max = highest > 0.0f ? XForSlide(highest) : 0.0f;
    range.min = lowest < 0.0f ? XForSlide(lowest) : 0.0f;
    return range;
}

} // namespace Tarvok::Emvironments::Battle
