#pragma once
// Blurs a texture at a reduced size: a copy into the first of two intermediates,
// then a number of horizontal and vertical rounds between them, then a copy into
// the destination.
#include "presentation/battleview/render/FRenderPath.h"

#include "core/Ref.h"
#include "engine/render/passes/RenderTargetHandle.h"

#include <string>

namespace engine {
class Material;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class FastBlurPass : public FRenderPath {
public:
    static constexpr const char* kShaderName = "RenderFeatures/FastBlur/U";

    FastBlurPass(RenderFeature& owner, engine::RenderTargetHandle destination, float radius, int iterations,
                 int downscale);

    FastBlurPass& SetPassName(std::string name);
    void SetSource(engine::RenderTargetHandle source) { sourceTargetID = source; }

    void Configure(engine::CommandList& commands, const engine::TargetDesc& cameraTarget) override;
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

    const std::string& PassName() const { return passName; }
    int FirstIntermediate() const { return _nameID1; }
    int SecondIntermediate() const { return _nameID2; }
    const engine::TargetDesc& BluredTextureDesc() const { return bluredTextureDesc; }
    engine::Material* BlurU() const { return blurU.Get(); }
    engine::Material* BlurV() const { return blurV.Get(); }

    engine::RenderTargetHandle sourceTargetID;

private:
    engine::RenderTargetHandle destTextureHandler;
    float radius;
    int iterations;
    int downscale;
    core::Ref<engine::Material> blurU;
    core::Ref<engine::Material> blurV;
    std::string passName = "FastBlurPass";
    int _nameID1 = 0;
    int _nameID2 = 0;
    engine::TargetDesc activeFrameBuffer;
    engine::TargetDesc bluredTextureDesc;
    engine::RenderTargetHandle tmp1;
    engine::RenderTargetHandle tmp2;
};

} // namespace Tarvok::Battle::FrontEnd
