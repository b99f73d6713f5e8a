#pragma once
// The light of the preview pictures, the same model as the game's lit shader: a
// wrapped key light with a soft highlight, a sky and ground ambient scaled by the
// baked occlusion, a cool rim light along the silhouette, and distance fog.
// Vertex colours carry the palette colour in rgb and the occlusion in alpha.
#include "core/Math.h"

namespace bake::preview {

struct LightRig {
    core::Vec3 keyDirection = glm::normalize(core::Vec3(-0.45f, 0.8f, 0.35f)); // towards the light
    core::Vec3 keyColor{1.05f, 0.97f, 0.86f};
    core::Vec3 skyAmbient{0.42f, 0.47f, 0.56f};
    core::Vec3 groundAmbient{0.27f, 0.24f, 0.22f};
    core::Vec3 rimColor{0.55f, 0.72f, 1.0f};
    float specular = 0.35f;
    float glossiness = 0.55f;
    float rim = 1.0f;
    core::Vec3 fogColor{0.6f, 0.66f, 0.72f};
    float fogStart = 1e9f;
    float fogEnd = 2e9f;
    // The landscape's own light: softer key, no highlight or rim, colours a little greyed.
    bool terrain = false;
    float terrainSaturation = 0.75f;

    // The lit colour of a surface point; `toEye` is the unit vector from the point to the eye.
    core::Vec3 Shade(core::Vec3 albedo, float occlusion, core::Vec3 normal, core::Vec3 toEye,
                     float distance) const;
    // The glow material: its colour, bright, fogged like the rest.
    core::Vec3 Glow(core::Vec3 albedo, float distance) const;
};

} // namespace bake::preview
