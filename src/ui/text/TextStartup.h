#pragma once
// The text part of the UI's start: the glyph set cache, the font registry, the glyph
// packer at 512 texels and the font shaders, then the default font "system" and the
// game's six fonts, each a font of the glyph set of the same name.
namespace Nimbra::UI {

class TextStartup {
public:
    // With the GUI's start; a restart clears the glyph texture and keeps its size.
    static void Init();
    // Registers "system" and makes it the default font; throws when it is missing.
    static void RegisterDefaultFont();
    static void RegisterGameFonts();
};

} // namespace Nimbra::UI
