#pragma once
// One page image of a glyph set, read on the first need of one of its glyphs. Only
// the distance field is kept (the grey of a one-channel page, the alpha of a colour
// one), rows from the bottom of the image; no texture is made of it. A page that
// failed stays failed for the run.
#include <cstdint>
#include <string>
#include <vector>

namespace Nimbra::UI {

class CharacterList;
class Glyph;

class GlyphsPage {
public:
    GlyphsPage(int id, const CharacterList* owner)
        : id(id)
        , owner_(owner) {}

    const int id;
    int width() const { return width_; }
    int height() const { return height_; }
    bool loaded() const { return loaded_; }
    // Loaded with pixels: glyphs can be copied from it.
    bool usable() const { return !alpha_.empty(); }
    // "fonts/<set>/page_<id>".
    std::string Path() const;

    // Reads the page once; throws with the reason when it is missing or unreadable,
    // then and on every later call for a page that failed.
    void Load();
    void Bump() {}
    // Throws when the glyph's source rectangle is not inside the loaded page.
    void CheckRectangle(const Glyph& glyph) const;

    // Alpha of page pixel (x, row), rows counted from the bottom.
    const uint8_t* Row(int rowFromBottom) const {
        return alpha_.data() + static_cast<size_t>(rowFromBottom) * width_;
    }

    // For tests and generated sets: the page's alpha, rows from the bottom.
    void SetPixels(int width, int height, std::vector<uint8_t> alpha);

private:
    const CharacterList* owner_;
    int width_ = 0;
    int height_ = 0;
    bool loaded_ = false;
    std::string failure_;
    std::vector<uint8_t> alpha_;
};

} // namespace Nimbra::UI
