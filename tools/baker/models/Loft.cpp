/*
 * Turns each section into an outline and a ring, joins successive rings in the order given, caps
 * the first and last, and finally turns the shape onto its axis.
 */
#include "baker/models/Loft.h"

#include "baker/models/Sweep.h"

namespace bake::models {
namespace {

Outline SectionOutline(const LoftSection& section, int segments) {
    if (section.points.empty()) return Superellipse(section.size, section.exponent, segments);
    Outline out;
    for (auto p : section.points)
        out.push_back(p * section.size);
    // The winding is settled after scaling, since a size with one negative component reverses it.
    // MakePositive keeps the first point first, so the sections' starting corners still
    // correspond.
    return MakePositive(std::move(out));
}

} // namespace

Shape BuildLoft(const LoftSpec& specifier) {
    Shape shape;
    std::vector<Ring> rings;
    std::vector<Outline> outlines;
    for (const auto& section : specifier.sections) {
        outlines.push_back(SectionOutline(section, specifier.segments));
        rings.push_back(AddRing(shape, outlines.back(), section.offset, section.at));
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        JoinRings(shape, rings[i], rings[i + 1]);
    if (!rings.empty()) {
        Outline first = outlines.front(), last = outlines.back();
        CapRing(shape, rings.front(), first, false);
        CapRing(shape, rings.back(), last, true);
    }
    shape.Transform(AxisFrame(specifier.axis));
    return shape;
}

} // namespace bake::models
