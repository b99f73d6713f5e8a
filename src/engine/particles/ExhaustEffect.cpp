/*
 * Builds the flame as a small subtree: a root turned backwards with three looping particle systems
 * under it, their settings filled in from the style. Lengths, speeds and sizes are multiplied by
 * the style's scale while rates, lifetimes and angles stay fixed, so a larger flame keeps its
 * proportions and its particle count. Nothing here runs per frame; after Attach returns, the
 * systems carry on by themselves.
 */
#include "engine/particles/ExhaustEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The keys must rise in time, as Evaluate walks them in order. With the middle one at 0.35, the
// last 65% of a life is the fade from b to c.
ColorGradient Fade(Color a, Color b, Color c) {
    ColorGradient g;
    g.keys = {{0.0f, a}, {0.35f, b}, {1.0f, c}};
    return g;
}

ParticleSystem& AddPart(SceneObject& parent, const char* name, uint32_t seed) {
    ParticleSystem& ps = SceneObject::Create(name, &parent)->AddComponent<ParticleSystem>();
    ps.seed = seed;
    ps.looping = true;
    ps.durationSeconds = 1.0f;
    return ps;
}

} // namespace

SceneObject& ExhaustEffect::Attach(SceneObject& nozzle, const ExhaustStyle& style) {
    auto root = SceneObject::Create("Exhaust", &nozzle);
    // Particle cones open along +z; the flame blows out of the back.
    root->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    root->SetLayer(nozzle.Layer());
    const float s = style.scale;
    // Keeps the tint's colour at zero alpha, so a fade towards it does not pass through black.
    const Color clear(core::Vec3(style.tint), 0.0f);

    ParticleSystem& core = AddPart(*root, "Core", style.seed);
    core.worldSpace = false;
    core.ratePerSecond = 180.0f;
    // At 180 a second and at most 0.28 s of life, about 50 are alive at once, so the cap leaves
    // the steady stream alone.
    core.maxParticles = 120;
    core.startLifetime = {0.2f, 0.28f};
    core.startSpeed = {38.0f * s, 46.0f * s};
    core.startSize = {2.6f * s, 3.2f * s};
    core.shape.kind = ParticleShape::Kind::Cone;
    core.shape.radius = 0.2f * s;
    core.shape.angleDegrees = 3.0f;
    core.startColorA = core.startColorB = style.core;
    core.colorOverLifetime = Fade(Color(1.0f), Color(core::Vec3(style.tint) * 1.1f, 0.8f), clear);
    core.sizeOverLifetime = core::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.15f);

    ParticleSystem& plume = AddPart(*root, "Plume", style.seed + 1);
    plume.worldSpace = true;
    plume.ratePerSecond = 80.0f;
    plume.maxParticles = 100;
    plume.startLifetime = {0.35f, 0.5f};
    plume.startSpeed = {24.0f * s, 30.0f * s};
    plume.startSize = {3.4f * s, 4.4f * s};
    plume.shape.kind = ParticleShape::Kind::Cone;
    plume.shape.radius = 0.35f * s;
    plume.shape.angleDegrees = 7.0f;
    plume.drag = 1.5f;
    plume.noiseStrength = 10.0f * s;
    // Divided by the scale because it multiplies positions: at scale 2 distances double and the
    // frequency is 0.2, so the swirl keeps its form relative to the plume.
    plume.noiseFrequency = 0.4f / s;
    plume.startColorA = Color(core::Vec3(style.tint), 0.55f);
    plume.startColorB = Color(core::Vec3(style.tint) * 0.8f, 0.45f);
    plume.colorOverLifetime = Fade(Color(1.0f), Color(0.8f, 0.8f, 1.0f, 0.6f), Color(0.5f, 0.5f, 1.0f, 0.0f));
    plume.sizeOverLifetime = core::AnimationCurve::Linear(0.0f, 0.8f, 1.0f, 1.7f);

    ParticleSystem& glow = AddPart(*root, "Glow", style.seed + 2);
    glow.worldSpace = false;
    glow.ratePerSecond = 14.0f;
    glow.maxParticles = 16;
    glow.startLifetime = {0.45f, 0.6f};
    glow.startSpeed = {0.0f, 0.0f};
    glow.startSize = {11.0f * s, 13.0f * s};
    glow.shape.kind = ParticleShape::Kind::Sphere;
    glow.shape.radius = 0.3f * s;
    glow.startColorA = glow.startColorB = Color(core::Vec3(style.tint), 0.3f);
    // Each glow sprite swells in and fades, so their sum flickers gently.
    glow.colorOverLifetime.keys = {{0.0f, clear}, {0.3f, Color(1.0f)}, {1.0f, clear}};
    glow.sizeOverLifetime = core::AnimationCurve::Linear(0.0f, 0.8f, 1.0f, 1.1f);
    return *root;
}

} // namespace engine
