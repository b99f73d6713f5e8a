#pragma once
// Static picture filters drawn into render textures through the filter shaders:
// blends, a positioned copy, blurs, a grow and a halving blur. Each makes its
// material on first use; a missing shader throws naming it.
#include "core/Ref.h"

namespace engine {
class RenderTexture;
class Texture;
} // namespace engine

namespace Nimbra::Images::Filter {

using Texture = core::Ref<engine::Texture>;
using Target = engine::RenderTexture*;

struct AdditiveBlend {
    static void Applay(const Texture& source, Target dest);
};
struct Blit {
    static void Applay(const Texture& texture, int offsetX, int offsetY, int width, int height, Target dest);
};
struct CityMapBloom {
    static void Applay(const Texture& mask, Target dest);
};
struct ColorAlphaMerge {
    static void Applay(const Texture& color, const Texture& alpha, Target dest);
};
struct LensBloom {
    static void Applay(const Texture& lens, const Texture& mask, Target dest);
};
struct MaskBlend {
    static void Applay(const Texture& back, const Texture& forward, const Texture& mask, Target dest);
};
struct SecureCamera {
    static void Applay(const Texture& frame, Target dest);
};
// With dest null the blur writes back into the source, which must be a render texture.
struct FastBlur {
    static void Applay(const Texture& source, Target dest, float uStep, float vStep, int stepCount);
};
struct FastBlurMobile {
    static void Applay(const Texture& source, Target dest, float uStep, float vStep, int stepCount);
};
struct FastGrow {
    static void Applay(const Texture& source, Target dest, float uStep, float vStep, int stepCount);
};
// stepCount halvings, 1 to 9, then a copy into dest.
struct DownsampleBlur {
    static void Applay(const Texture& source, Target dest, int stepCount);
};

} // namespace Nimbra::Images::Filter
