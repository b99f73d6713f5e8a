#pragma once
// A half-line from an origin along a unit direction.
#include "core/math/Vector.h"

namespace core {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vec3 origin_, Vec3 direction_)
        : origin(origin_)
        , direction(Normalized(direction_)) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace core
