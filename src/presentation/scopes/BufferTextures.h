#pragma once
// Making and destroying the render buffers of the render buffer sources.
#include "core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace Tarvok::Battle::FrontEnd::BufferTextures {

// At least one pixel a side, with a 16-bit depth buffer, in the default colour format.
core::Ref<engine::RenderTexture> Make(int width, int height);
// Frees the device texture now; holders keep an object that draws nothing useful.
void Destroy(const core::Ref<engine::RenderTexture>& texture);

} // namespace Tarvok::Battle::FrontEnd::BufferTextures
