#include "baker/models/Primitives.h"

#include "baker/models/Extrude.h"
#include "baker/models/Lathe.h"

#include <algorithm>

namespace bake::models {

Shape BuildBox(const BoxSpec& spec) {
    core::Vec3 h = spec.size * 0.5f;
    float b = std::clamp(spec.bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.98f);
    ExtrudeSpec extrude;
    extrude.axis = 'z';
    extrude.depth = spec.size.z;
    extrude.bevel = b;
    if (b > 0.0f) {
        extrude.outline = {{h.x, -h.y + b}, {h.x, h.y - b},   {h.x - b, h.y},   {-h.x + b, h.y},
                           {-h.x, h.y - b}, {-h.x, -h.y + b}, {-h.x + b, -h.y}, {h.x - b, -h.y}};
    } else {
        extrude.outline = {{h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}};
    }
    return BuildExtrude(extrude);
}

Shape BuildCylinder(const CylinderSpec& spec) {
    float r0 = spec.radius, r1 = spec.radiusEnd < 0.0f ? spec.radius : spec.radiusEnd;
    float h = spec.length * 0.5f;
    float b = std::clamp(spec.bevel, 0.0f, std::min({r0 > 0 ? r0 : h, r1 > 0 ? r1 : h, h}) * 0.98f);
    LatheSpec lathe;
    lathe.segments = spec.segments;
    lathe.axis = spec.axis;
    lathe.phaseDegrees = spec.phaseDegrees;
    if (b > 0.0f) {
        lathe.profile = {{0.0f, -h}, {r0 - b, -h}, {r0, -h + b}, {r1, h - b}, {r1 - b, h}, {0.0f, h}};
        if (r0 <= 0.0f) lathe.profile.erase(lathe.profile.begin() + 1, lathe.profile.begin() + 3);
        if (r1 <= 0.0f) lathe.profile.erase(lathe.profile.end() - 3, lathe.profile.end() - 1);
    } else {
        lathe.profile = {{0.0f, -h}, {r0, -h}, {r1, h}, {0.0f, h}};
    }
    return BuildLathe(lathe);
}

} // namespace bake::models
