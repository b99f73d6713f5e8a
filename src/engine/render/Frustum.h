#pragma once
// The six planes of a view-projection, for culling boxes.
#include "engine/render/Bounds.h"

#include "core/Math.h"

#include <array>

namespace engine {

class Frustum {
public:
    explicit Frustum(const core::Mat4& viewProjection);
    // False only when the box lies wholly outside one plane; empty boxes pass.
    bool Intersects(const Bounds& box) const;

private:
    std::array<core::Vec4, 6> planes_;
};

} // namespace engine
