#pragma once
// One page image of a glyph set, read on the first need of one of its glyphs. The
// page keeps its file's bytes, not its pixels: glyphs are copied out of a page only
// when a text first prints them, so the distance field (the grey of a one-channel
// page, the alpha of a colour one, rows from the bottom of the image) is decoded when
// a copy needs it and let go once the glyph texture has taken the frame's copies, so
// the glyphs of one frame share one decode of their page. No texture is made of it. A
// page that failed stays failed for the run.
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
    ~GlyphsPage();
    GlyphsPage(const GlyphsPage&) = delete;
    GlyphsPage& operator=(const GlyphsPage&) = delete;

    const int id;
    int width() const { return width_; }
    int height() const { return height_; }
    bool loaded() const { return loaded_; }
    // Loaded with pixels: glyphs can be copied from it.
    bool usable() const { return !alpha_.empty() || !file_.empty(); }
    // Its pixels are decoded now (until the glyph texture's next upload).
    bool decoded() const { return !alpha_.empty(); }
    // "fonts/<set>/page_<id>".
    std::string Path() const;

    // Makes the page's pixels ready for Row: reads the file once, then decodes its
    // bytes again whenever the pixels were let go. Throws with the reason when it is
    // missing or unreadable, then and on every later call for a page that failed.
    void Load();
    void Bump() {}
    // Throws when the glyph's source rectangle is not inside the loaded page.
    void CheckRectangle(const Glyph& glyph) const;

    // Alpha of page pixel (x, row), rows counted from the bottom; valid after Load
    // until the pixels are let go.
    const uint8_t* Row(int rowFromBottom) const {
        return alpha_.data() + static_cast<size_t>(rowFromBottom) * width_;
    }

    // For tests and generated sets: the page's alpha, rows from the bottom, kept for
    // good since there is no file to decode it from again.
    void SetPixels(int width, int height, std::vector<uint8_t> alpha);

    // Lets go of the pixels of every page decoded since the last call; they are
    // decoded again from the kept bytes when a glyph needs them. The glyph packer calls
    // it once the frame's copies are in its texture.
    static void ReleaseDecoded();
    // Page decodes since start; each is also logged with the time it took.
    static int DecodeCount();

private:
    // Decodes the kept file into alpha_; false with the reason in `error`.
    bool Decode(std::string& error);

    const CharacterList* owner_;
    int width_ = 0;
    int height_ = 0;
    bool loaded_ = false;
    std::string failure_;
    // The page's PNG as read; empty for a page given its pixels.
    std::vector<uint8_t> file_;
    std::vector<uint8_t> alpha_;
};

} // namespace Nimbra::UI
