#include "baker/fonts/FontFace.h"

#include "baker/framework/BakeError.h"

#include <cmath>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace bake {

struct FontFace::Parts {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Parts() {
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
    if (FT_Set_Pixel_Sizes(parts_->face, 0, FT_UInt(pixelSize * oversample))) {
        throw BakeError(name_, "", fmt::format("cannot be drawn at {} pixels", pixelSize * oversample));
    }
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(parts_->face, FT_ULong(code)) != 0; }

float FontFace::Ascender() const {
    return float(parts_->face->size->metrics.ascender) / 64.0f / float(oversample_);
}

float FontFace::Descender() const {
    return float(parts_->face->size->metrics.descender) / 64.0f / float(oversample_);
}

float FontFace::LineHeight() const {
    return float(parts_->face->size->metrics.height) / 64.0f / float(oversample_);
}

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
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) value = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            glyph.coverage.values[size_t(y) * bitmap.width + x] = value;
        }
    }
    return glyph;
}

FineGlyph FontFace::FullBlock() const {
    FineGlyph digit = Render(U'0');
    FineGlyph block;
    block.advance = digit.advance;
    int top = int(std::lround(Ascender() * float(oversample_)));
    int bottom = int(std::lround(Descender() * float(oversample_)));
    block.left = 0;
    block.top = top;
    block.coverage.width = int(std::lround(digit.advance * float(oversample_)));
    block.coverage.height = top - bottom;
    block.coverage.values.assign(size_t(block.coverage.width) * size_t(block.coverage.height), 255);
    return block;
}

} // namespace bake
