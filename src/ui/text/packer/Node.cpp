/*
 * Packs glyphs by splitting free rectangles: an insert fills the first free node that is large
 * enough and leaves two smaller free nodes behind. Drawing walks the same tree, copies pixels from
 * each glyph's page to the canvas and writes the uv, so a uv holds only for the canvas size at
 * that draw.
 */
#include "ui/text/packer/Node.h"

#include "ui/text/glyphs/Glyph.h"
#include "ui/text/glyphs/GlyphsPage.h"
#include "ui/text/packer/GlyphsCanvas.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace Nimbra::UI {

Node* Node::Insert(Glyph& g) {
    // Walked as a loop down childB, which is where the tree grows deepest.
    for (Node* node = this; node;) {
        if (node->isEmpty()) {
            if (node->glyph || node->width < g.sourceWidth || node->height < g.sourceHeight) return nullptr;
            node->glyph = &g;
            node->Split(g);
            return node;
        }
        if (Node* found = node->childA->Insert(g)) return found;
        node = node->childB.get();
    }
    return nullptr;
}

void Node::Split(Glyph& g) {
    const int w = g.sourceWidth, h = g.sourceHeight;
    // For a 20 x 30 glyph in a 512 x 512 node, 492 < 482 is false, so childA gets the 20 x 480
    // strip below and childB the 490 x 512 column beside. A remainder under two pixels gives a
    // negative side, which no glyph fits.
    if (width - w < height - h) {
        childA = std::make_unique<Node>(posX + w + kGapPixels, posY, width - w - kGapPixels, h);
        childB = std::make_unique<Node>(posX, posY + h + kGapPixels, width, height - h - kGapPixels);
    } else {
        childA = std::make_unique<Node>(posX, posY + h + kGapPixels, w, height - h - kGapPixels);
        childB = std::make_unique<Node>(posX + w + kGapPixels, posY, width - w - kGapPixels, height);
    }
}

void Node::DrawToTexture(GlyphsCanvas& canvas) const {
    if (!glyph) return;
    Glyph& g = *glyph;
    GlyphsPage* page = g.page();
    if (!page) throw std::runtime_error("glyph " + std::to_string(g.unicode) + " has no page");
    // Both calls come before the first write, so a throw leaves the canvas and the uv as they
    // were.
    page->Load();
    page->CheckRectangle(g);
    for (int i = 0; i < g.sourceHeight; ++i) {
        // Page rows run the other way: with a page height of 256 and sourcePositionY 10, canvas
        // row posY reads page row 245 and the next one 244.
        const uint8_t* from = page->Row(page->height() - 1 - g.sourcePositionY - i) + g.sourcePositionX;
        std::memcpy(canvas.Row(posY + i) + posX, from, static_cast<size_t>(g.sourceWidth));
    }
    g.uvPosition = {static_cast<float>(posX) * canvas.widthInv(),
                    static_cast<float>(posY) * canvas.heightInv()};
    g.uvSize = {static_cast<float>(g.sourceWidth) * canvas.widthInv(),
                static_cast<float>(g.sourceHeight) * canvas.heightInv()};
}

void Node::DrawToTextureRecursively(GlyphsCanvas& canvas) const {
    for (const Node* node = this; node; node = node->childB.get()) {
        node->DrawToTexture(canvas);
        if (node->childA) node->childA->DrawToTextureRecursively(canvas);
    }
}

void Node::StorePlacedGlyph(std::vector<Glyph*>& glyphs) const {
    for (const Node* node = this; node; node = node->childB.get()) {
        if (node->glyph) glyphs.push_back(node->glyph);
        if (node->childA) node->childA->StorePlacedGlyph(glyphs);
    }
}

// Without childA the node counts as free again and can take a new glyph.
void Node::Clear() {
    childA.reset();
    childB.reset();
    glyph = nullptr;
}

} // namespace Nimbra::UI
