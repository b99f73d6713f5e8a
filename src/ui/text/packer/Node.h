#pragma once
// A rectangle of the glyph texture in pixels. A node holding a glyph at its top-left
// corner has two children, the free rectangles left beside and below it, with a gap
// of two pixels so that filtering never reads a neighbour; a node without children
// is free.
#include <memory>
#include <vector>

namespace Nimbra::UI {

class Glyph;
class GlyphsCanvas;

class Node {
public:
    static constexpr int kGapPixels = 2;

    Node(int posX, int posY, int width, int height)
        : posX(posX)
        , posY(posY)
        , width(width)
        , height(height) {}

    // The free node that takes the glyph (split around it), or null.
    Node* Insert(Glyph& glyph);
    void Split(Glyph& glyph);
    // Copies the glyph's pixels from its loaded page and sets its uv.
    void DrawToTexture(GlyphsCanvas& canvas) const;
    void DrawToTextureRecursively(GlyphsCanvas& canvas) const;
    // The placed glyphs in pre-order: this one, then childA's, then childB's.
    void StorePlacedGlyph(std::vector<Glyph*>& glyphs) const;
    void Clear();
    bool isEmpty() const { return !childA; }

    const int posX, posY, width, height;
    Glyph* glyph = nullptr;
    std::unique_ptr<Node> childA;
    std::unique_ptr<Node> childB;
};

} // namespace Nimbra::UI
