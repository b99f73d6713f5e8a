/*
 * Makes the spot texture and the two materials on first request and keeps them in one cache that
 * callers share. Both materials are built on the same texture, so asking for either one creates
 * the spot if its shader is found. Because the results are shared, a change made to a returned
 * material shows in every effect that uses it.
 */
#include "engine/particles/ParticleLook.h"

#include "core/Statics.h"
#include "engine/render/ShaderLibrary.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kSpotPixels = 64;

// The tried flags tell "not asked yet" from "asked, but the shader was not found"; a null material
// alone could not, and the lookup would be repeated at each request.
struct Cache {
    core::Ref<Texture> spot;
    core::Ref<Material> additive;
    core::Ref<Material> blended;
    bool additiveTried = false;
    bool blendedTried = false;
};

Cache& Shared() {
    static Cache cache;
    return cache;
}

// Assigning a fresh Cache drops the references and clears the tried flags together, so the next
// request builds everything anew.
const core::ResetHook kReset([] { Shared() = Cache{}; });

core::Ref<Material> MakeMaterial(std::string_view shaderName, const char* name) {
    core::Ref<Shader> shader = ShaderLibrary::Find(shaderName);
    if (!shader) return {};
    core::Ref<Material> material = core::Make<Material>(shader, name);
    material->SetMainTexture(ParticleLook::SoftSpot());
    return material;
}

} // namespace

core::Ref<Texture> ParticleLook::SoftSpot() {
    Cache& c = Shared();
    if (c.spot) return c.spot;
    c.spot = core::Make<Texture>(kSpotPixels, kSpotPixels, TextureFormat::Rgba8, "soft-spot");
    c.spot->SetWrap(TextureWrap::Clamp);
    std::vector<uint8_t>& pixels = c.spot->EditPixels();
    for (int y = 0; y < kSpotPixels; ++y) {
        for (int x = 0; x < kSpotPixels; ++x) {
            // Samples at pixel centres: columns 31 and 32 give about -0.016 and +0.016, which
            // keeps the spot symmetric.
            const float dx = (x + 0.5f) / kSpotPixels * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / kSpotPixels * 2.0f - 1.0f;
            // The cap matters in the corners: there r would be about 1.39 and the squared body
            // below would climb back to 0.88 instead of staying at zero.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Broad and soft, reaching zero at the rim, with a slightly hotter middle.
            const float body = (1.0f - r * r) * (1.0f - r * r);
            const float falloff = body * (0.75f + 0.25f * std::exp(-r * r * 10.0f));
            uint8_t* p = &pixels[static_cast<size_t>((y * kSpotPixels + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            // The 0.5 rounds to nearest, as the cast truncates. At r = 0.5 the falloff is about
            // 0.433, giving alpha 111.
            p[3] = static_cast<uint8_t>(std::clamp(falloff, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return c.spot;
}

core::Ref<Material> ParticleLook::AdditiveMaterial() {
    Cache& c = Shared();
    if (!c.additiveTried) {
        c.additiveTried = true;
        // The sprite shader adding light, so that effects compile no program of their own.
        c.additive = MakeMaterial("Tarvok/Sprite", "particles-additive");
        if (c.additive) {
            c.additive->SetFloat("_BlendingModeScr", 1.0f);
            c.additive->SetFloat("_BlendingModeDst", 1.0f);
            c.additive->SetFloat("_AlphaOut", 0.0f);
        }
    }
    return c.additive;
}

core::Ref<Material> ParticleLook::BlendedMaterial() {
    Cache& c = Shared();
    if (!c.blendedTried) {
        c.blendedTried = true;
        c.blended = MakeMaterial("Tarvok/Sprite", "particles-blended");
    }
    return c.blended;
}

} // namespace engine
