/*
 * Rounds the stored float to the nearest factor number, so 4.6 gives SrcAlpha.
 */
#include "engine/render/RenderState.h"

namespace engine {

BlendFactor BlendFactorFromNumber(float value) {
    int n = static_cast<int>(value + 0.5f);
    if (n < 0 || n > 10) return BlendFactor::One;
    return static_cast<BlendFactor>(n);
}

} // namespace engine
