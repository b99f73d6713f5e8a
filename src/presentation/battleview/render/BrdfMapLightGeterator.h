#pragma once
// Light maps for the lit materials: a surface response picture merged with a
// light's colour picture into a small render texture, made once per pair and kept
// for the run.
#include "core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace Tarvok::Battle::FrontEnd {

class BrdfMapLightGeterator {
public:
    static constexpr int kMapPixels = 128;
    static constexpr const char* kShaderName = "Tarvok/BRDF/MapMerge";

    // Null when either picture is missing or the shader cannot be found.
    static core::Ref<engine::RenderTexture> GetBRDFmap(const core::Ref<engine::Texture>& surface,
                                                       const core::Ref<engine::Texture>& lightData);
    // A readable copy of a texture's pixels.
    static core::Ref<engine::Texture>
    Texture2Texture2D(engine::Texture& mainTexture,
                      engine::TextureFormat format = engine::TextureFormat::Rgba8);
    static int CachedMaps();
};

} // namespace Tarvok::Battle::FrontEnd
