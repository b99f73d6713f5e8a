/*
 * Packs a glyph and flags it only once Insert returns normally.
 */
#include "ui/text/glyphs/Glyph.h"

#include "ui/text/packer/GlyphPacker.h"

namespace Nimbra::UI {

void Glyph::PackToAtlas() {
    GlyphPacker::Insert(*this);
    packed_ = true;
}

} // namespace Nimbra::UI
