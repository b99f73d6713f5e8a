#pragma once
// The one shared glyph texture that every label samples: 8-bit alpha, 512 x 512 at
// start, growing when a glyph does not fit. Glyphs are copied in from their pages the
// first time they are printed; everything drawn in a frame is uploaded once, after
// the frame's updates. The texture version rises at every growth, since every
// glyph's uv changes then, and labels rebuild when they see it.
#include "core/Ref.h"
#include "core/Signal.h"

namespace engine {
class Texture;
}

namespace Nimbra::UI {

class Glyph;

class GlyphPacker {
public:
    static constexpr int kGlyphTexturePixels = 512;
    static constexpr const char* kFlushAction = "GlyphPacker.Flush";
    static constexpr const char* kFlushAfterGrowAction = "GlyphPacker.FlushAfterGrow";

    // A first start makes the texture; a restart clears it, keeping its size.
    static void Init(int initSize = kGlyphTexturePixels);
    // Places and draws one glyph, growing the texture until it fits. The glyph's page
    // is read first, so a glyph whose page fails throws and takes no room.
    static bool Insert(Glyph& glyph);
    static void GrowTexture();
    // Uploads what was drawn and lets go of the decoded pages it was copied from; the
    // queued upload calls it.
    static void FlushDrowedGlyphs();
    // Draws every placed glyph again and uploads, letting the pages go after.
    static void DrawFullTexture();

    static bool Inited();
    static const core::Ref<engine::Texture>& texture();
    static int packerTextureVersion();
    static bool textureWaitForUpdate();
    // Raised after the upload that follows a growth.
    static core::Signal<engine::Texture&>& onTextureResized();
};

} // namespace Nimbra::UI
