#pragma once
// A world-space polyline drawn as a camera-facing ribbon. The point buffer and
// the number of points drawn are kept apart, so a line can shrink and grow
// without reallocating (lasers keep up to a hundred points and use a few).
#include "engine/render/Mesh.h"
#include "engine/render/Ribbon.h"

#include "core/List.h"

namespace engine {

class LineStrip {
public:
    LineStrip();

    RibbonStyle style;
    bool enabled = true;

    int PositionCount() const { return count_; }
    // Grows the buffer when needed; new points start at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, const core::Vec3& position);
    core::Vec3 GetPosition(int index) const { return points_[static_cast<size_t>(index)]; }

    // The ribbon for this view, rebuilt each call; null-sized while disabled or short.
    const core::Ref<Mesh>& Build(const core::Vec3& viewPosition);

private:
    core::List<core::Vec3> points_;
    int count_ = 0;
    core::Ref<Mesh> mesh_;
};

} // namespace engine
