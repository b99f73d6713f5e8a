/*
 * Starts the text caches and glyph packer, then registers fonts; Init must run first because
 * Font::Init empties the registry.
 */
#include "ui/text/TextStartup.h"

#include "ui/text/Font.h"
#include "ui/text/label/Label.h"
#include "ui/text/packer/GlyphPacker.h"

namespace Nimbra::UI {

void TextStartup::Init() {
    CharacterList::Init();
    Font::Init();
    GlyphPacker::Init(GlyphPacker::kGlyphTexturePixels);
    Label::Init();
}

void TextStartup::RegisterDefaultFont() {
    auto font = Font::CreateDistanceFeildFont({Font::kDefaultFontName});
    Font::AddFont(Font::kDefaultFontName, font);
    // The registry already holds its own reference, so this one can be moved.
    Font::SetDefault(std::move(font));
}

void TextStartup::RegisterGameFonts() {
    for (const char* name : {"Roboto", "RobotoBold", "Jura", "JuraBold", "Harvest", "BNMachine"})
        Font::AddFont(name, Font::CreateDistanceFeildFont({name}));
}

} // namespace Nimbra::UI
