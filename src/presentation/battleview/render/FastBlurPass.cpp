/*
 * Records a two-direction blur between two temporary textures. SetPassName derives the ids of
 * those textures, Configure sizes and requests them, and Execute uses and then releases them, so
 * the name must not change between Configure and Execute.
 */
#include "presentation/battleview/render/FastBlurPass.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/passes/CommandListPool.h"
#include "engine/render/passes/RenderContext.h"
#include "presentation/battleview/render/RenderFeature.h"

namespace Tarvok::Battle::FrontEnd {

FastBlurPass::FastBlurPass(RenderFeature& owner, engine::RenderTargetHandle destination, float radius_,
                           int iterations_, int downscale_)
    : FRenderPath(owner)
    , destTextureHandler(destination)
    , radius(radius_)
    , iterations(iterations_)
    , downscale(downscale_) {
    if (core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kShaderName)) {
        // Two materials, because each keeps its own offset vector: one steps along the width, the
        // other along the height.
        blurU = core::Make<engine::Material>(shader, "blur across");
        blurV = core::Make<engine::Material>(shader, "blur down");
    }
    SetPassName(passName);
}

// The ids come from the name, so passes with different names get separate intermediates: "glow"
// gives "glow.tm1" and "glow.tm2".
FastBlurPass& FastBlurPass::SetPassName(std::string name) {
    passName = std::move(name);
    _nameID1 = engine::PropertyId(passName + ".tm1");
    _nameID2 = engine::PropertyId(passName + ".tm2");
    tmp1 = {_nameID1};
    tmp2 = {_nameID2};
    return *this;
}

void FastBlurPass::Configure(engine::CommandList& commands, const engine::TargetDesc& cameraTarget) {
    activeFrameBuffer = cameraTarget;
    const float w = static_cast<float>(cameraTarget.width);
    const float h = static_cast<float>(cameraTarget.height);
    const int offset = engine::PropertyId("_offsetU");
    // Turns the radius from pixels of the full-size target into texture coordinates: radius 2 at
    // width 1000 gives 0.002 and 0.004.
    if (blurU) blurU->SetVector(offset, core::Vec4(radius / w, 0.0f, 2.0f * radius / w, 0.0f));
    if (blurV) blurV->SetVector(offset, core::Vec4(0.0f, radius / h, 0.0f, 2.0f * radius / h));
    bluredTextureDesc = {};
    // Each step of downscale halves the size: 1920 >> 2 is 480.
    bluredTextureDesc.width = cameraTarget.width >> downscale;
    bluredTextureDesc.height = cameraTarget.height >> downscale;
    bluredTextureDesc.depth = false;
    const auto filter = engine::TextureFilter::Bilinear;
    commands.GetTemporaryRT(_nameID1, bluredTextureDesc.width, bluredTextureDesc.height, filter);
    commands.GetTemporaryRT(_nameID2, bluredTextureDesc.width, bluredTextureDesc.height, filter);
    // The destination is requested through the owner because it has to outlive this pass; the
    // intermediates are released in Execute.
    Owner->GetTemporaryRT(commands, destTextureHandler.id, bluredTextureDesc, filter);
}

void FastBlurPass::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
    (void)data;
    engine::CommandList& commands = engine::CommandListPool::Get(passName);
    commands.Blit(sourceTargetID.id, _nameID1);
    // Without the materials the result is a plain copy at reduced size. Each round ends in the
    // first intermediate, so the final copy reads the right texture for any number of rounds, zero
    // included.
    if (blurU && blurV) {
        for (int i = 0; i < iterations; ++i) {
            commands.Blit(_nameID1, _nameID2, blurU.Get(), 0);
            commands.Blit(_nameID2, _nameID1, blurV.Get(), 0);
        }
    }
    commands.Blit(_nameID1, destTextureHandler.id);
    commands.ReleaseTemporaryRT(_nameID1);
    commands.ReleaseTemporaryRT(_nameID2);
    context.ExecuteCommandList(commands);
    engine::CommandListPool::Release(commands);
}

} // namespace Tarvok::Battle::FrontEnd
