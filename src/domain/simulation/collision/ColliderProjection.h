/*
 * These shapes share one query, the support point, so the solver can test any pair of them without
 * knowing their kinds. Colliders and the collision manager keep shape objects and rewrite their
 * coordinates in place instead of creating new ones for each test.
 */
#pragma once
// Convex shapes of the battle plane, each answering the point farthest along a
// direction: what the intersection test needs of a shape.
#include "core/Math.h"
#include "core/math/Vector.h"

#include <array>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class ColliderProjection {
public:
    virtual ~ColliderProjection() = default;
    virtual core::Vec2 GetSupportPoint(core::Vec2 direction) const = 0;
};

class PointProjection : public ColliderProjection {
public:
    explicit PointProjection(core::Vec2 point = core::Vec2(0.0f))
        : _point(point) {}
    core::Vec2 GetSupportPoint(core::Vec2) const override { return _point; }
    core::Vec2 _point;
};

class PoligoneProjection : public ColliderProjection {
public:
    explicit PoligoneProjection(size_t count)
        : _vertexes(count, core::Vec2(0.0f)) {}
    core::Vec2 GetSupportPoint(core::Vec2 direction) const override;
    // An index past the end is ignored here and reads as the origin in GetVertex; the vertex count
    // is fixed at construction.
    void SetVertex(size_t index, core::Vec2 v) {
        if (index < _vertexes.size()) _vertexes[index] = v;
    }
    core::Vec2 GetVertex(size_t index) const {
        return index < _vertexes.size() ? _vertexes[index] : core::Vec2(0.0f);
    }
    size_t Count() const { return _vertexes.size(); }

private:
    std::vector<core::Vec2> _vertexes;
};

class RayProjection : public ColliderProjection {
public:
    core::Vec2 GetSupportPoint(core::Vec2 d) const override {
        // Only the sign of the dot product matters, so d need not be normalized. A direction
        // perpendicular to the segment gives the start.
        return glm::dot(d, _end - _start) > 0.0f ? _end : _start;
    }
    void Set(core::Vec2 start, core::Vec2 end) {
        _start = start;
        _end = end;
    }
    core::Vec2 _start{0.0f};
    core::Vec2 _end{0.0f};
};

class CircleProjection : public ColliderProjection {
public:
    core::Vec2 GetSupportPoint(core::Vec2 d) const override {
        // Normalizing keeps the answer on the circle whatever the length of d: centre (5, 5),
        // radius 2 and d (10, 0) give (7, 5).
        return _center + core::Normalized(d) * _radius;
    }
    void Set(core::Vec2 center, float radius) {
        _center = center;
        _radius = radius;
    }
    core::Vec2 _center{0.0f};
    float _radius = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
