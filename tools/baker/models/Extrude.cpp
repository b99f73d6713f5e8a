/*
 * Stacks copies of the outline as rings along the third axis, joins neighbouring rings into bands,
 * caps the two ends and turns the finished shape onto the requested axis last. The outline is made
 * positive first, because Inset moves corners to the left of each edge, which is inwards only for
 * that winding.
 */
#include "baker/models/Extrude.h"

#include "baker/models/Sweep.h"

#include <algorithm>

namespace bake::models {
namespace {

Outline Scaled(const Outline& outline, float factor) {
    core::Vec2 centre(0.0f);
    for (auto p : outline)
        centre += p;
    centre /= static_cast<float>(outline.size());
    Outline out;
    for (auto p : outline)
        out.push_back(centre + (p - centre) * factor);
    return out;
}

} // namespace

Shape BuildExtrude(const ExtrudeSpec& specifier) {
    Shape shape;
    Outline base = MakePositive(specifier.outline);
    Outline top = specifier.taper == 1.0f ? base : Scaled(base, specifier.taper);
    float half = specifier.depth * 0.5f;
    // Stopping short of half the depth keeps the two wall rings apart: a depth of 0.1 allows a
    // bevel of 0.049, with walls from -0.001 to 0.001.
    float bevel = std::clamp(specifier.bevel, 0.0f, half * 0.98f);
    std::vector<Ring> rings;
    std::vector<Outline> levels;
    if (bevel > 0.0f) {
        levels = {Inset(base, bevel), base, top, Inset(top, bevel)};
        float heights[] = {-half, -half + bevel, half - bevel, half};
        for (size_t i = 0; i < 4; ++i)
            rings.push_back(AddRing(shape, levels[i], {0.0f, 0.0f}, heights[i]));
    } else {
        levels = {base, top};
        rings.push_back(AddRing(shape, base, {0.0f, 0.0f}, -half));
        rings.push_back(AddRing(shape, top, {0.0f, 0.0f}, half));
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        JoinRings(shape, rings[i], rings[i + 1]);
    CapRing(shape, rings.front(), levels.front(), false);
    CapRing(shape, rings.back(), levels.back(), true);
    shape.Transform(AxisFrame(specifier.axis));
    return shape;
}

} // namespace bake::models
