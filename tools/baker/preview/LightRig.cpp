/*
 * Works out the colour of one surface point on the CPU from the rig's settings. Shade and Glow
 * both end in the same fog blend, so lit, terrain and glowing surfaces fade alike with distance.
 * Nothing is clamped at the end, so a result may exceed 1.
 */
#include "baker/preview/LightRig.h"

#include <algorithm>
#include <cmath>

namespace bake::preview {
namespace {

// The 1e-3 floor keeps the division defined when fogStart and fogEnd are equal.
core::Vec3 Fog(const LightRig& rig, core::Vec3 color, float distance) {
    float t = std::clamp((distance - rig.fogStart) / std::max(rig.fogEnd - rig.fogStart, 1e-3f), 0.0f, 1.0f);
    return glm::mix(color, rig.fogColor, t);
}

} // namespace

core::Vec3 LightRig::Shade(core::Vec3 albedo, float occlusion, core::Vec3 normal, core::Vec3 toEye,
                           float distance) const {
    // A little wrap keeps the shadow side from going flat.
    float key = std::clamp((glm::dot(normal, keyDirection) + 0.15f) / 1.15f, 0.0f, 1.0f);
    // A normal pointing straight up takes the sky colour alone, one pointing down the ground
    // colour, and a level one half of each.
    core::Vec3 ambient = glm::mix(groundAmbient, skyAmbient, normal.y * 0.5f + 0.5f) * occlusion;
    if (terrain) {
        float grey = glm::dot(albedo, core::Vec3(0.299f, 0.587f, 0.114f));
        core::Vec3 muted = glm::mix(core::Vec3(grey), albedo, terrainSaturation);
        return Fog(*this, muted * (ambient + keyColor * key * 0.8f), distance);
    }
    core::Vec3 color = albedo * (ambient + keyColor * key * (0.5f + 0.5f * occlusion));
    float gloss = 8.0f + (64.0f - 8.0f) * glossiness;
    float highlight =
        std::pow(std::max(glm::dot(normal, glm::normalize(keyDirection + toEye)), 0.0f), gloss) * specular;
    color += keyColor * highlight * key * occlusion;
    // Cubing keeps the rim narrow: where the normal is 60 degrees off the eye, edge is 0.5 and
    // only 0.125 of the rim is left.
    float edge = 1.0f - std::clamp(glm::dot(normal, toEye), 0.0f, 1.0f);
    color += rimColor * edge * edge * edge * rim * 0.6f * occlusion;
    return Fog(*this, color, distance);
}

core::Vec3 LightRig::Glow(core::Vec3 albedo, float distance) const {
    return Fog(*this, albedo * 1.15f, distance);
}

} // namespace bake::preview
