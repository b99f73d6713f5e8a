#pragma once
// A ribbon left behind a moving point. Points age and drop out after the
// lifetime (which may be infinite); a new point is laid once the head has moved
// far enough, while emitting. Colour and width run from the head (start) to the
// oldest point (end).
#include "engine/render/Mesh.h"
#include "engine/render/Ribbon.h"

#include <deque>
#include <limits>

namespace engine {

class Trail {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    Trail();

    RibbonStyle style;
    float lifetimeSeconds = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    // Ages the points by dt, drops the dead, and follows the head.
    void Advance(float dtSeconds, const core::Vec3& head);
    const core::Ref<Mesh>& Build(const core::Vec3& viewPosition);

private:
    struct Point {
        core::Vec3 position;
        float ageSeconds = 0.0f;
    };
    std::deque<Point> points_; // newest first
    core::Vec3 head_{0.0f};
    bool hasHead_ = false;
    std::vector<core::Vec3> positions_;
    std::vector<float> along_;
    core::Ref<Mesh> mesh_;
};

} // namespace engine
