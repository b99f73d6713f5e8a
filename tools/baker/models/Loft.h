#pragma once
// A loft: cross-sections placed along an axis and skinned into one surface, the
// quickest way to a fuselage, a nacelle or a tapered, swept wing. Each section is a
// superellipse of a given size or an explicit outline scaled by that size, shifted
// across the axis by an offset; a section of size zero closes the loft to a point.
#include "baker/models/Outline.h"
#include "baker/models/Shape.h"

namespace bake::models {

struct LoftSection {
    float at = 0.0f;
    core::Vec2 size{1.0f};
    core::Vec2 offset{0.0f};
    float exponent = 2.0f;
    // Empty for a superellipse; otherwise exactly `segments` points, scaled by size.
    Outline points;
};

struct LoftSpec {
    std::vector<LoftSection> sections; // at least two, `at` strictly increasing
    int segments = 12;
    char axis = 'z';
};

// Ends that do not close to a point get flat caps.
Shape BuildLoft(const LoftSpec& specifier);

} // namespace bake::models
