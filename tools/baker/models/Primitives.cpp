/*
 * Builds no triangles itself: a box becomes a chamfered rectangle for BuildExtrude, a cylinder a
 * half cross-section for BuildLathe.
 */
#include "baker/models/Primitives.h"

#include "baker/models/Extrude.h"
#include "baker/models/Lathe.h"

#include <algorithm>

namespace bake::models {

Shape BuildBox(const BoxSpec& specifier) {
    core::Vec3 h = specifier.size * 0.5f;
    // Stopping at 0.98 of the smallest half side keeps each outline edge longer than zero: size
    // (2, 1, 1) with bevel 0.6 gets 0.49.
    float b = std::clamp(specifier.bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.98f);
    ExtrudeSpec extrude;
    extrude.axis = 'z';
    extrude.depth = specifier.size.z;
    extrude.bevel = b;
    if (b > 0.0f) {
        extrude.outline = {{h.x, -h.y + b}, {h.x, h.y - b},   {h.x - b, h.y},   {-h.x + b, h.y},
                           {-h.x, h.y - b}, {-h.x, -h.y + b}, {-h.x + b, -h.y}, {h.x - b, -h.y}};
    } else {
        extrude.outline = {{h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}};
    }
    return BuildExtrude(extrude);
}

Shape BuildCylinder(const CylinderSpec& specifier) {
    float r0 = specifier.radius, r1 = specifier.radiusEnd < 0.0f ? specifier.radius : specifier.radiusEnd;
    float h = specifier.length * 0.5f;
    // A pointed end has no rim to cut, so its zero radius is left out of the limit instead of
    // forcing the bevel to zero.
    float b = std::clamp(specifier.bevel, 0.0f, std::min({r0 > 0 ? r0 : h, r1 > 0 ? r1 : h, h}) * 0.98f);
    LatheSpec lathe;
    lathe.segments = specifier.segments;
    lathe.axis = specifier.axis;
    lathe.phaseDegrees = specifier.phaseDegrees;
    if (b > 0.0f) {
        lathe.profile = {{0.0f, -h}, {r0 - b, -h}, {r0, -h + b}, {r1, h - b}, {r1 - b, h}, {0.0f, h}};
        // A pointed end drops its two chamfer points, one of which would otherwise have a radius
        // of -b.
        if (r0 <= 0.0f) lathe.profile.erase(lathe.profile.begin() + 1, lathe.profile.begin() + 3);
        if (r1 <= 0.0f) lathe.profile.erase(lathe.profile.end() - 3, lathe.profile.end() - 1);
    } else {
        lathe.profile = {{0.0f, -h}, {r0, -h}, {r1, h}, {0.0f, h}};
    }
    return BuildLathe(lathe);
}

} // namespace bake::models
