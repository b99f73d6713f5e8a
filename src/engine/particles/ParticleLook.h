#pragma once
// The shared look of effects made in code: a soft round spot texture and additive
// and alpha-blended materials that use it, made once on first use.
#include "core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class ParticleLook {
public:
    // White, with alpha falling smoothly from the centre to nothing at the rim.
    static core::Ref<Texture> SoftSpot();
    // "Tarvok/Sprite" adding light (one, one) without alpha, with the soft spot;
    // null when the shader is missing.
    static core::Ref<Material> AdditiveMaterial();
    // "Tarvok/Sprite" with the soft spot, for smoke and anything that darkens.
    static core::Ref<Material> BlendedMaterial();
};

} // namespace engine
