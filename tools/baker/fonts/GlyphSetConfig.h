#pragma once
// The text description of a glyph set, in the BMFont text layout: an "info" line, a
// "common" line with the base and the page count, one "page" line a page, the "chars"
// count and one "char" line a glyph with its id first. No kerning lines.
#include <string>
#include <vector>

namespace bake {

struct GlyphRecord {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    float xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

struct GlyphSetInfo {
    std::string face;
    int size = 0;
    int padding = 0;
    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int pages = 0;
    // Distance in page texels from the edge to alpha 0 (outside) or 1 (inside).
    int spread = 0;
};

std::string WriteGlyphSetConfig(const GlyphSetInfo& info, const std::vector<GlyphRecord>& glyphs);
std::string PageFileName(int page);

} // namespace bake
