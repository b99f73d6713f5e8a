#pragma once
// The engine flame of a craft: a hot, narrow core, a wider plume that swirls and
// lags behind as the craft moves, and a soft heat glow around the nozzle, all
// additive. Attach puts it under a nozzle object, blowing along the nozzle's -z.
#include "engine/render/Color.h"

namespace engine {

class SceneObject;

struct ExhaustStyle {
    // Lengths and sizes scale together.
    float scale = 1.0f;
    // The core is nearly white at the nozzle; the plume and the glow take the tint.
    Color core{0.85f, 0.95f, 1.0f, 1.0f};
    Color tint{0.3f, 0.55f, 1.0f, 1.0f};
    uint32_t seed = 11;
};

class ExhaustEffect {
public:
    static SceneObject& Attach(SceneObject& nozzle, const ExhaustStyle& style = {});
};

} // namespace engine
