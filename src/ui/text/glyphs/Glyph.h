#pragma once
// One character of a glyph set. Plane values are in units of the set's base height,
// so a character size of N pixels makes the base N pixels high; source values are
// pixels of the glyph's page. The uv rectangle is written when the glyph is first
// copied into the shared glyph texture.
#include "core/Math.h"

namespace Nimbra::UI {

class GlyphsPage;

class Glyph {
public:
    explicit Glyph(int unic)
        : unicode(unic) {}

    core::Vec2 planeSize{0.0f};
    core::Vec2 planeOffset{0.0f};
    float addX = 0.0f;
    core::Vec2 uvSize{0.0f};
    core::Vec2 uvPosition{0.0f};
    int unicode = 0;
    int sourcePositionX = 0;
    int sourcePositionY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;

    GlyphsPage* page() const { return page_; }
    void SetPage(GlyphsPage* page) { page_ = page; }
    bool packetToAtlas() const { return packed_; }
    // Copies the glyph into the shared glyph texture; throws when its page fails.
    void PackToAtlas();

private:
    GlyphsPage* page_ = nullptr;
    bool packed_ = false;
};

} // namespace Nimbra::UI
