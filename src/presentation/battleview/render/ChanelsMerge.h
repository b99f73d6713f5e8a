/*
 * Declares a pass whose destination is fixed at construction and whose two sources can be changed
 * between runs. Configure prepares the destination and Execute draws into it, both working from
 * the handles stored here.
 */
#pragma once
// Writes a picture whose colour comes from one texture and whose alpha comes from
// another, through the channel-merge shader.
#include "presentation/battleview/render/FRenderPath.h"

#include "core/Ref.h"
#include "engine/render/passes/RenderTargetHandle.h"

#include <string>

namespace engine {
class Material;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ChanelsMerge : public FRenderPath {
public:
    static constexpr const char* kShaderName = "RenderFeatures/ChanelMerge/rgb_a";

    ChanelsMerge(RenderFeature& owner, engine::RenderTargetHandle destination, std::string tag);

    // Only stores the handles; they are read when Execute records its commands, so a later call
    // affects the next recording.
    void SetSources(engine::RenderTargetHandle rgbSource, engine::RenderTargetHandle alphaSource);

    void Configure(engine::CommandList& commands, const engine::TargetDesc& cameraTarget) override;
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

    engine::RenderTargetHandle RgbSource() const { return _rgbSource; }
    engine::RenderTargetHandle AlphaSource() const { return _alphaSource; }

private:
    engine::RenderTargetHandle _destTextureHandler;
    std::string _pathTag;
    // Null when the shader was not found, which turns Execute into a no-op.
    core::Ref<engine::Material> mergeMaterial;
    engine::RenderTargetHandle _rgbSource;
    engine::RenderTargetHandle _alphaSource;
};

} // namespace Tarvok::Battle::FrontEnd
