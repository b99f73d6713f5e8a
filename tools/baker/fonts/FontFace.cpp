/*
 * Opens a font with FreeType at the pixel size multiplied by the oversample factor and hands out
 * glyphs and line metrics from it. Bitmaps and their offsets stay in fine pixels, while advances
 * and line metrics are divided back to nominal pixels, so callers must not mix the two. Besides
 * the font's own glyphs it can draw a diamond, scaled from the font's capital H.
 */
#include "baker/fonts/FontFace.h"

#include "baker/framework/BakeError.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace bake {

namespace {
// The title mark's size as shares of the capital height.
constexpr float kTitleMarkHeight = 0.86f;
constexpr float kTitleMarkWidth = 0.56f;
} // namespace

// Owns both FreeType handles. When the FontFace constructor throws halfway, its destructor does
// not run but this finished member's does, so whatever was opened is still released.
struct FontFace::Parts {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Parts() {
        // The face goes first, because closing the library also destroys its faces and would leave
        // this handle dangling.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const std::filesystem::path& file, int pixelSize, int oversample)
    : parts_(std::make_unique<Parts>())
    , name_(file.string())
    , oversample_(oversample) {
    if (FT_Init_FreeType(&parts_->library)) throw BakeError(name_, "", "FreeType cannot start");
    if (FT_New_Face(parts_->library, name_.c_str(), 0, &parts_->face)) {
        throw BakeError(name_, "", "is not a font FreeType can read");
    }
    // A width of 0 means the same as the height. Size 40 with oversample 4 is drawn at 160 pixels.
    if (FT_Set_Pixel_Sizes(parts_->face, 0, FT_UInt(pixelSize * oversample))) {
        throw BakeError(name_, "", fmt::format("cannot be drawn at {} pixels", pixelSize * oversample));
    }
}

// Defined here because unique_ptr needs the complete Parts type to delete it.
FontFace::~FontFace() = default;

// Index 0 is FreeType's answer for a character the font does not map.
bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(parts_->face, FT_ULong(code)) != 0; }

float FontFace::Ascender() const {
    // FreeType gives these metrics in 64ths of a pixel: 9600 is 150 fine pixels, or 37.5 nominal
    // ones at oversample 4.
    return float(parts_->face->size->metrics.ascender) / 64.0f / float(oversample_);
}

float FontFace::Descender() const {
    return float(parts_->face->size->metrics.descender) / 64.0f / float(oversample_);
}

float FontFace::LineHeight() const {
    return float(parts_->face->size->metrics.height) / 64.0f / float(oversample_);
}

// The glyph slot belongs to the face and is overwritten by the next load, so the pixels are copied
// out. A blank such as the space has an empty bitmap but keeps its advance.
FineGlyph FontFace::Render(char32_t code) const {
    FT_Face face = parts_->face;
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_TARGET_NORMAL)) {
        throw BakeError(name_, "", fmt::format("cannot draw U+{:04X}", unsigned(code)));
    }
    FT_GlyphSlot slot = face->glyph;
    FineGlyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = float(slot->advance.x) / 64.0f / float(oversample_);
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.coverage.width = int(bitmap.width);
    glyph.coverage.height = int(bitmap.rows);
    glyph.coverage.values.resize(size_t(bitmap.width) * bitmap.rows);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            uint8_t value = row[x];
            // One-bit bitmaps pack eight pixels to a byte, highest bit first: x = 10 is bit 0x20
            // of row[1].
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) value = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            glyph.coverage.values[size_t(y) * bitmap.width + x] = value;
        }
    }
    return glyph;
}

FineGlyph FontFace::TitleMark() const {
    // Sized from the capital H, so the mark sits on the capitals it leads in any face.
    FineGlyph cap = Render(U'H');
    const float capTop = float(cap.top);
    const float halfHeight = kTitleMarkHeight * 0.5f * capTop;
    const float halfWidth = kTitleMarkWidth * 0.5f * capTop;
    // A negative bearing would narrow the advance below the mark's own width.
    const float bearing = float(std::max(cap.left, 0));
    FineGlyph mark;
    mark.left = int(std::floor(bearing));
    // For a capital 100 fine pixels tall the mark spans 7 to 93 above the baseline and is 56 wide.
    mark.top = int(std::ceil(capTop * 0.5f + halfHeight));
    const int bottom = int(std::floor(capTop * 0.5f - halfHeight));
    mark.coverage.width = int(std::ceil(2.0f * halfWidth));
    mark.coverage.height = mark.top - bottom;
    mark.coverage.values.assign(size_t(mark.coverage.width) * size_t(mark.coverage.height), 0);
    const float centreX = float(mark.left) + halfWidth, centreY = capTop * 0.5f;
    for (int y = 0; y < mark.coverage.height; ++y) {
        for (int x = 0; x < mark.coverage.width; ++x) {
            // Samples at the pixel's centre; y is subtracted because rows run down while glyph
            // coordinates run up.
            const float px = float(mark.left + x) + 0.5f, py = float(mark.top - y) - 0.5f;
            const float reach = std::abs(px - centreX) / halfWidth + std::abs(py - centreY) / halfHeight;
            if (reach <= 1.0f)
                mark.coverage.values[size_t(y) * size_t(mark.coverage.width) + size_t(x)] = 255;
        }
    }
    mark.advance = (2.0f * bearing + 2.0f * halfWidth) / float(oversample_);
    return mark;
}

} // namespace bake
