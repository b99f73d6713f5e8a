/*
 * Draws two source textures into a destination through one material. The sources have to be set
 * before Execute records the draw, and Configure has to have requested the destination by then
 * unless it is the camera's target.
 */
#include "presentation/battleview/render/ChanelsMerge.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/passes/CommandListPool.h"
#include "engine/render/passes/RenderContext.h"
#include "presentation/battleview/render/RenderFeature.h"

namespace Tarvok::Battle::FrontEnd {

ChanelsMerge::ChanelsMerge(RenderFeature& owner, engine::RenderTargetHandle destination, std::string tag)
    : FRenderPath(owner)
    , _destTextureHandler(destination)
    , _pathTag(std::move(tag)) {
    // If the shader is not found the material stays null, and Execute then records nothing.
    if (core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kShaderName))
        mergeMaterial = core::Make<engine::Material>(shader, "channel merge");
}

void ChanelsMerge::SetSources(engine::RenderTargetHandle rgbSource, engine::RenderTargetHandle alphaSource) {
    _rgbSource = rgbSource;
    _alphaSource = alphaSource;
}

void ChanelsMerge::Configure(engine::CommandList& commands, const engine::TargetDesc& cameraTarget) {
    // The camera's target already exists, so only another destination needs a temporary texture,
    // made at the camera's full size without depth.
    if (_destTextureHandler.IsCameraTarget()) return;
    engine::TargetDesc desc;
    desc.width = cameraTarget.width;
    desc.height = cameraTarget.height;
    desc.depth = false;
    Owner->GetTemporaryRT(commands, _destTextureHandler.id, desc, engine::TextureFilter::Bilinear);
}

void ChanelsMerge::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
    (void)data;
    if (!mergeMaterial) return;
    engine::CommandList& commands = engine::CommandListPool::Get(_pathTag);
    // The sources are bound by global name because a blit passes along just one source texture,
    // and the merge needs two.
    commands.SetGlobalTexture("_RgbTex", _rgbSource.id);
    commands.SetGlobalTexture("_AlphaTex", _alphaSource.id);
    commands.Blit(_alphaSource.id, _destTextureHandler.id, mergeMaterial.Get(), 0);
    context.ExecuteCommandList(commands);
    engine::CommandListPool::Release(commands);
}

} // namespace Tarvok::Battle::FrontEnd
