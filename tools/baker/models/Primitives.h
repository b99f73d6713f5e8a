#pragma once
// Boxes and cylinders, centred on the origin: the plain blocks of hulls, tracks,
// barrels and buildings. Both take a bevel that chamfers their edges.
#include "baker/models/Shape.h"

namespace bake::models {

struct BoxSpec {
    core::Vec3 size{1.0f};
    float bevel = 0.0f;
};

struct CylinderSpec {
    float radius = 0.5f;
    // The +axis end's radius; negative means the same as `radius` (a cone when 0).
    float radiusEnd = -1.0f;
    float length = 1.0f;
    int segments = 12;
    char axis = 'y';
    float bevel = 0.0f;
    float phaseDegrees = 0.0f;
};

Shape BuildBox(const BoxSpec& specifier);
Shape BuildCylinder(const CylinderSpec& specifier);

} // namespace bake::models
