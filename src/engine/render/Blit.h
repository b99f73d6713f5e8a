#pragma once
// Full-target draws through a material: image filters, channel merges and
// copies. The source is bound as "_MainTex"; the material's shader draws a quad
// that covers the target (clip space, x and y in -1..1).
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class FrameRenderer;

// Draws into target (null: the screen, with the given viewport). Leaves the
// material's own "_MainTex" as it was.
void Blit(FrameRenderer& renderer, const core::Ref<Texture>& source, RenderTexture* target,
          Material& material, const RectInt& screenViewport = {});

} // namespace engine
