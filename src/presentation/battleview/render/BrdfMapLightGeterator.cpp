/*
 * Merges pairs of textures into small render textures on the GPU and makes CPU-side copies of
 * textures. GetBRDFmap sets up the shared material and renderer on its first call, then answers
 * from the cache or draws the missing map. Texture2Texture2D uses none of that shared state.
 */
#include "presentation/battleview/render/BrdfMapLightGeterator.h"

#include "core/Statics.h"
#include "engine/render/Blit.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Tarvok::Battle::FrontEnd {
namespace {

struct Cache {
    // Keyed by both names, so swapped or look-alike pairs never share a map.
    std::map<std::pair<std::string, std::string>, core::Ref<engine::RenderTexture>> s_mapsCash;
    bool s_inited = false;
    core::Ref<engine::Material> s_mergePassMaterial;
    std::unique_ptr<engine::FrameRenderer> renderer;
};

// A local static is built on first use, so the order in which other statics are initialised does
// not matter.
Cache& S() {
    static Cache cache;
    return cache;
}

// Assigning a fresh Cache drops the maps, material and renderer and clears the flag, so the next
// request sets everything up again.
const core::ResetHook kReset([] { S() = {}; });

} // namespace

core::Ref<engine::RenderTexture>
BrdfMapLightGeterator::GetBRDFmap(const core::Ref<engine::Texture>& surface,
                                  const core::Ref<engine::Texture>& lightData) {
    Cache& c = S();
    if (!c.s_inited) {
        // Set before the lookup, so a shader that is not found is not searched for on every call;
        // requests give null until the cache is reset.
        c.s_inited = true;
        if (core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kShaderName))
            c.s_mergePassMaterial = core::Make<engine::Material>(shader, "light map merge");
        c.renderer = std::make_unique<engine::FrameRenderer>();
    }
    if (!surface || !lightData || !c.s_mergePassMaterial) return nullptr;
    auto key = std::make_pair(surface->Name(), lightData->Name());
    if (auto it = c.s_mapsCash.find(key); it != c.s_mapsCash.end()) return it->second;

    auto map = core::Make<engine::RenderTexture>(kMapPixels, kMapPixels, false, 1,
                                                 "light map " + key.first + "+" + key.second);
    engine::Material& material = *c.s_mergePassMaterial;
    // One material serves all pairs, so both textures have to be set again before each draw.
    material.SetTexture("_surface", surface);
    material.SetTexture("_lightData", lightData);
    engine::Blit(*c.renderer, surface, map.Get(), material);
    c.s_mapsCash.emplace(std::move(key), map);
    return map;
}

core::Ref<engine::Texture> BrdfMapLightGeterator::Texture2Texture2D(engine::Texture& mainTexture,
                                                                    engine::TextureFormat format) {
    auto copy = core::Make<engine::Texture>(mainTexture.Width(), mainTexture.Height(),
                                            engine::TextureFormat::Rgba8, mainTexture.Name() + " copy");
    copy->SetReadable(true);
    std::vector<uint8_t> rgba;
    // A render texture's pixels live on the GPU and are read back through the device; other
    // textures are copied only if they are readable and already Rgba8.
    if (auto* target = dynamic_cast<engine::RenderTexture*>(&mainTexture)) {
        engine::Graphics::Device().ReadPixels(target->GpuTarget(), {0, 0, target->Width(), target->Height()},
                                              rgba);
    } else if (mainTexture.Readable() && mainTexture.Format() == engine::TextureFormat::Rgba8) {
        rgba.assign(mainTexture.Pixels().begin(), mainTexture.Pixels().end());
    }
    const size_t pixels = static_cast<size_t>(copy->Width()) * static_cast<size_t>(copy->Height());
    // Whatever could not be read becomes transparent black, so the buffer always holds 4 bytes per
    // pixel: a 4 by 4 texture needs 64.
    if (rgba.size() != pixels * 4) rgba.assign(pixels * 4, 0);
    if (format == engine::TextureFormat::Rgba8) {
        copy->SetPixels(rgba);
    } else {
        // One channel keeps the alpha.
        std::vector<uint8_t> alpha(pixels);
        // Alpha is the fourth byte of each pixel, so pixel 2 takes byte 2 * 4 + 3 = 11.
        for (size_t i = 0; i < pixels; ++i)
            alpha[i] = rgba[i * 4 + 3];
        // The copy was created as Rgba8 and has to change format before it takes one byte per
        // pixel.
        copy->Resize(copy->Width(), copy->Height(), format);
        copy->SetPixels(alpha);
    }
    return copy;
}

int BrdfMapLightGeterator::CachedMaps() { return static_cast<int>(S().s_mapsCash.size()); }

} // namespace Tarvok::Battle::FrontEnd
