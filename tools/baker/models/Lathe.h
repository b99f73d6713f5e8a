#pragma once
// A lathe: a profile of (radius, height) points revolved about an axis, for nose
// cones, engines, domes and turrets. An open profile whose ends lie off the axis is
// closed through the axis, so the ends come out as flat discs; a closed profile (a
// loop) makes a ring such as a nozzle lip. Either direction of travel is accepted.
#include "baker/models/Shape.h"

#include <vector>

namespace bake::models {

struct LatheSpec {
    std::vector<core::Vec2> profile; // (radius, height), radius >= 0
    int segments = 12;
    char axis = 'z';
    bool closed = false;
    // Turns the first vertex of every ring off +u, to line facets up with the model.
    float phaseDegrees = 0.0f;
};

Shape BuildLathe(const LatheSpec& specifier);

} // namespace bake::models
