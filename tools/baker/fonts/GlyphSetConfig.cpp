/*
 * Formats a glyph set's description as text, with numbers written as given and records in the
 * order received. The character count is the number of records, so blank glyphs of zero size count
 * too.
 */
#include "baker/fonts/GlyphSetConfig.h"

#include <fmt/format.h>

namespace bake {

// Shared by the page lines below and by the code that writes the images, so the names in the
// config match the files.
std::string PageFileName(int page) { return fmt::format("page_{}.png", page); }

std::string WriteGlyphSetConfig(const GlyphSetInfo& info, const std::vector<GlyphRecord>& glyphs) {
    int p = info.padding;
    std::string text =
        fmt::format("info face=\"{}\" size={} bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
                    "smooth=1 aa=1 padding={},{},{},{} spacing=1,1 outline=0 spread={}\n",
                    info.face, info.size, p, p, p, p, info.spread);
    text += fmt::format(
        "common lineHeight={} base={} scaleW={} scaleH={} pages={} packed=0 alphaChnl=0 redChnl=4 "
        "greenChnl=4 blueChnl=4\n",
        info.lineHeight, info.base, info.pageWidth, info.pageHeight, info.pages);
    for (int page = 0; page < info.pages; ++page) {
        // Ids start at 0 and are what each glyph's page field refers to.
        text += fmt::format("page id={} file=\"{}\"\n", page, PageFileName(page));
    }
    text += fmt::format("chars count={}\n", glyphs.size());
    for (const auto& g : glyphs) {
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page={} chnl=15\n",
            unsigned(g.id), g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance, g.page);
    }
    return text;
}

} // namespace bake
