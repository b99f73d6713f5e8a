/*
 * Renders text with FreeType and blends it into an image, one character at a time along a
 * baseline. The constructor either gets a usable font or drops its state, and the other methods
 * test for that and do nothing without one.
 */
#include "baker/preview/TextPainter.h"

#include <algorithm>
#include <filesystem>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace bake::preview {

// Owns the FreeType handles. The face is released before the library it belongs to, and either may
// be null when setup stopped halfway.
struct TextPainter::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

TextPainter::TextPainter(const std::string& fontFile, int pixelSize)
    : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, fontFile.c_str(), 0, &face_->face) != 0) {
        face_.reset();
        return;
    }
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
}

TextPainter::~TextPainter() = default;

bool TextPainter::Ready() const { return face_ != nullptr; }

int TextPainter::Width(std::string_view text) const {
    if (!face_) return 0;
    int width = 0;
    for (char c : text) {
        if (FT_Load_Char(face_->face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) != 0) continue;
        // Advances come in 64ths of a pixel: 640 becomes 10. The cast to unsigned char above keeps
        // codes over 127 from turning negative.
        width += static_cast<int>(face_->face->glyph->advance.x >> 6);
    }
    return width;
}

void TextPainter::Draw(Image& image, std::string_view text, int x, int baseline, core::Vec3 color) const {
    if (!face_) return;
    for (char c : text) {
        if (FT_Load_Char(face_->face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face_->face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // bitmap_top is measured upwards from the baseline, while image rows count down,
                // hence the subtraction.
                int px = x + g->bitmap_left + static_cast<int>(col),
                    py = baseline - g->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                // The coverage byte serves as alpha: at one half, a channel of 100 under a text
                // value of 200 becomes about 150. The image's own alpha is left alone.
                float alpha = g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col] / 255.0f;
                uint8_t* p = image.At(px, py);
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<uint8_t>(p[k] + (color[k] * 255.0f - p[k]) * alpha);
            }
        }
        x += static_cast<int>(g->advance.x >> 6);
    }
}

// The first font that exists wins, so the order is the preference.
std::string PreviewFontFile() {
    for (const char* path : {"/usr/share/fonts/truetype/play/Play-Bold.ttf",
                             "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"}) {
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

} // namespace bake::preview
