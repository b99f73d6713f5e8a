/*
 * Makes render textures with sides of at least one pixel and tears them down on request.
 */
#include "presentation/scopes/BufferTextures.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd::BufferTextures {

core::Ref<engine::RenderTexture> Make(int width, int height) {
    // A reduced size can reach zero: 3 >> 2 is 0, raised to 1 here.
    return core::Make<engine::RenderTexture>(std::max(width, 1), std::max(height, 1), true, 1,
                                             "render buffer");
}

void Destroy(const core::Ref<engine::RenderTexture>& texture) {
    if (!texture) return;
    texture->Release();
    texture->Remove();
}

} // namespace Tarvok::Battle::FrontEnd::BufferTextures
