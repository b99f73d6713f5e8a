#pragma once
// A camera-facing trail left behind as the object moves. Each point lives for
// `timeSeconds` (infinity keeps them all); width follows a curve over the trail
// from the head (0) to the oldest point (1), colour blends from start to end.
// While not emitting, no points are added and the old ones still fade out.
#include "core/math/AnimationCurve.h"
#include "engine/render/Mesh.h"
#include "engine/scene/rendering/Renderer.h"

#include <deque>
#include <limits>

namespace engine {

class TrailRenderer : public ComponentOf<TrailRenderer, Renderer> {
public:
    float timeSeconds = 0.5f;
    bool emitting = true;
    // A new point once the head is this far from the last one.
    float minVertexDistance = 0.1f;
    float widthMultiplier = 1.0f;
    // Empty means 1 along the whole trail.
    core::AnimationCurve widthCurve;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    static constexpr float kForever = std::numeric_limits<float>::infinity();

    void Clear();
    int PointCount() const { return static_cast<int>(points_.size()); }

    Bounds WorldBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) override;

    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);

protected:
    void OnEnable() override { Clear(); }
    void Simulate() override;

private:
    struct Point {
        core::Vec3 position;
        float ageSeconds;
    };
    std::deque<Point> points_;
    core::Ref<Mesh> mesh_;
};

} // namespace engine
