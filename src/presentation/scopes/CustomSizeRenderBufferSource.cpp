/*
 * Supplies the base class with textures of a stored pixel size.
 */
#include "presentation/scopes/CustomSizeRenderBufferSource.h"

#include "presentation/scopes/BufferTextures.h"

namespace Tarvok::Battle::FrontEnd {

void CustomSizeRenderBufferSource::SetTextureSize(int width, int height) {
    _width = width;
    _height = height;
    // Before the first enable this only logs a warning, but the stored size is used once enabled.
    ReinitTexture();
}

RenderBufferSource::Texture CustomSizeRenderBufferSource::LockTexture() {
    return BufferTextures::Make(_width, _height);
}

void CustomSizeRenderBufferSource::ReleaseTexture(const Texture& target) { BufferTextures::Destroy(target); }

} // namespace Tarvok::Battle::FrontEnd
