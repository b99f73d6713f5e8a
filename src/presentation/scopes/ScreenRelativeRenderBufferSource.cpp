/*
 * Derives the buffer size from the screen each time a texture is made.
 */
#include "presentation/scopes/ScreenRelativeRenderBufferSource.h"

#include "engine/scene/rendering/SceneRenderer.h"
#include "presentation/scopes/BufferTextures.h"

namespace Tarvok::Battle::FrontEnd {

RenderBufferSource::Texture ScreenRelativeRenderBufferSource::LockTexture() {
    const core::IVec2 screen = engine::SceneRenderer::Get().ScreenPixels();
    // With _sizeReduce at 2, a 1920 by 1080 screen gives 480 by 270.
    return BufferTextures::Make(screen.x >> _sizeReduce, screen.y >> _sizeReduce);
}

void ScreenRelativeRenderBufferSource::ReleaseTexture(const Texture& target) {
    BufferTextures::Destroy(target);
}

} // namespace Tarvok::Battle::FrontEnd
