/*
 * Records where the object has been as a queue of ageing points, oldest at the front, and draws a
 * ribbon from the object back through them. Simulate ages, expires and adds points;
 * CollectDrawItems reads them and rebuilds the mesh for the current camera position. Turning
 * emitting off stops new points only, so the existing trail runs out by age.
 */
#include "engine/particles/TrailRenderer.h"

#include "core/math/Vector.h"
#include "engine/particles/ParticleLook.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/SceneRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer()
    : mesh_(core::Make<Mesh>(MeshData{}, "trail")) {
    mesh_->SetDynamic(true);
}

// The recorded points are not copied, so a copy starts with no trail instead of one leading back
// to the original's path.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : ComponentOf(other)
    , timeSeconds(other.timeSeconds)
    , emitting(other.emitting)
    , minVertexDistance(other.minVertexDistance)
    , widthMultiplier(other.widthMultiplier)
    , widthCurve(other.widthCurve)
    , startColor(other.startColor)
    , endColor(other.endColor)
    , mesh_(core::Make<Mesh>(MeshData{}, "trail")) {
    mesh_->SetDynamic(true);
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::Simulate() {
    const float dt = Time().deltaSeconds;
    for (Point& p : points_)
        p.ageSeconds += dt;
    // Points are added at the back with age zero, so the front is the oldest and the loop can stop
    // at the first one still young enough. With an infinite timeSeconds none expire.
    while (!points_.empty() && points_.front().ageSeconds > timeSeconds)
        points_.pop_front();
    if (!emitting) return;
    const core::Vec3 head = Owner().Position();
    // Distance is measured from the last stored point, so slow movement adds up until it reaches
    // the minimum. A resting object adds nothing once its first point is stored.
    if (points_.empty() || core::Distance(points_.back().position, head) >= minVertexDistance)
        points_.push_back({head, 0.0f});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds b;
    for (const Point& p : points_) {
        b.Encapsulate(p.position - core::Vec3(widthMultiplier));
        b.Encapsulate(p.position + core::Vec3(widthMultiplier));
    }
    return b;
}

void TrailRenderer::CollectDrawItems(std::vector<DrawItem>& out) {
    if (points_.empty()) return;
    if (SharedMaterials().empty()) SetSharedMaterial(ParticleLook::AdditiveMaterial());
    if (!SharedMaterial()) return;
    // The head follows the object between points.
    const core::Vec3 head = emitting ? Owner().Position() : points_.back().position;
    // An endless trail has no lifetime to divide by, so its oldest point's age serves and the
    // colours still span the whole length. The floor avoids zero over zero when that point is new.
    const float span = std::isinf(timeSeconds) ? std::max(points_.front().ageSeconds, 1e-3f) : timeSeconds;
    std::vector<core::Vec3> positions{head};
    std::vector<float> along{0.0f};
    // Runs newest to oldest so the ribbon starts at the head. With a lifetime of 2 s, a point aged
    // 0.5 s lies at 0.25 along the blend.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // Skips points that coincide with the previous one, such as the newest when the head sits
        // on it, since a segment without length has no direction. Both lists skip together and
        // stay matched.
        if (core::Distance(it->position, positions.back()) <= 1e-4f) continue;
        positions.push_back(it->position);
        along.push_back(std::clamp(it->ageSeconds / span, 0.0f, 1.0f));
    }
    MeshData& data = mesh_->Edit();
    BuildRibbon(positions, {widthMultiplier, widthMultiplier, startColor, endColor},
                SceneRenderer::Get().Billboard().position, data, along);
    // The width curve narrows each pair of vertices about its middle.
    if (!widthCurve.Empty() && data.positions.size() == positions.size() * 2) {
        // Relies on vertices 2i and 2i + 1 being the two edges at position i, hence the size check
        // above. A curve value of 0.5 halves the width there.
        for (size_t i = 0; i < positions.size(); ++i) {
            core::Vec3& a = data.positions[i * 2];
            core::Vec3& b = data.positions[i * 2 + 1];
            const core::Vec3 middle = (a + b) * 0.5f;
            const float w = widthCurve.Evaluate(along[i]);
            a = middle + (a - middle) * w;
            b = middle + (b - middle) * w;
        }
    }
    // Checked after the build, so a trail that yields no ribbon adds no empty item.
    if (mesh_->VertexCount() == 0) return;
    DrawItem item;
    item.mesh = mesh_.Get();
    item.material = SharedMaterial();
    item.layer = Owner().Layer();
    item.worldBounds = mesh_->LocalBounds();
    out.push_back(item);
}

} // namespace engine
