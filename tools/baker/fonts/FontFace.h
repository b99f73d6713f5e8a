#pragma once
// One font file opened through FreeType at a pixel size, drawing glyphs as fine
// coverage bitmaps for the distance field. Each face owns its own library instance,
// so faces on different threads do not share state.
#include "baker/fonts/DistanceField.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bake {

struct FineGlyph {
    Coverage coverage;
    // Left edge and top edge of the bitmap from the pen and the baseline, in fine pixels (y up).
    int left = 0;
    int top = 0;
    // Pen advance in (coarse) pixels.
    float advance = 0;
};

class FontFace {
public:
    // Throws a BakeError naming the file when FreeType cannot open it.
    FontFace(const std::filesystem::path& file, int pixelSize, int oversample);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t code) const;
    // Line metrics in pixels at the pixel size.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;
    FineGlyph Render(char32_t code) const;
    // The mark that leads titles, drawn for the full block character: a diamond
    // centred on the capitals, narrower than a letter.
    FineGlyph TitleMark() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::string name_;
    int oversample_;
};

} // namespace bake
