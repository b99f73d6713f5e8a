#include "ui/text/packer/GlyphPacker.h"

#include "ui/text/glyphs/Glyph.h"
#include "ui/text/glyphs/GlyphsPage.h"
#include "ui/text/packer/GlyphsCanvas.h"
#include "ui/text/packer/Node.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nimbra::UI {

namespace {

constexpr size_t kPlacedGlyphsCapacity = 256;

struct State {
    core::Ref<engine::Texture> texture;
    std::unique_ptr<GlyphsCanvas> canvas;
    std::unique_ptr<Node> root;
    int version = 1;
    bool waitForUpdate = false;
    // Growths since the last upload; the upload announces each.
    int growthsToAnnounce = 0;
    core::Signal<engine::Texture&> resized;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] {
    State& s = S();
    s.root.reset();
    s.canvas.reset();
    s.texture.Reset();
    s.version = 1;
    s.waitForUpdate = false;
    s.growthsToAnnounce = 0;
    s.resized.Clear();
});

State& Started() {
    State& s = S();
    if (!s.canvas) throw std::logic_error("GlyphPacker used before Init");
    return s;
}

void NewRoot(State& s) { s.root = std::make_unique<Node>(0, 0, s.canvas->width(), s.canvas->height()); }

void Flush() {
    State& s = S();
    GlyphPacker::FlushDrowedGlyphs();
    for (; s.growthsToAnnounce > 0; --s.growthsToAnnounce)
        s.resized.Raise(*s.texture);
}

void QueueUpload(const char* name) {
    State& s = S();
    if (s.waitForUpdate) return;
    s.waitForUpdate = true;
    FApplication::AfterUpdate().Add(&Flush, name);
}

// Finds room, growing as needed, and draws; queues nothing.
void Place(Glyph& glyph) {
    State& s = S();
    Node* node = s.root->Insert(glyph);
    while (!node) {
        core::Log::Warning("cant contain {}x{} Needgrow texture", glyph.sourceWidth, glyph.sourceHeight);
        GlyphPacker::GrowTexture();
        node = s.root->Insert(glyph);
    }
    node->DrawToTexture(*s.canvas);
}

} // namespace

void GlyphPacker::Init(int initSize) {
    State& s = S();
    if (s.canvas) {
        s.canvas->Clear();
    } else {
        s.texture =
            core::Make<engine::Texture>(initSize, initSize, engine::TextureFormat::Alpha8, "GlyphPacker");
        s.texture->SetWrap(engine::TextureWrap::Clamp);
        s.canvas = std::make_unique<GlyphsCanvas>(s.texture);
    }
    NewRoot(s);
    s.version = 1;
    s.growthsToAnnounce = 0;
}

bool GlyphPacker::Insert(Glyph& glyph) {
    Started();
    // Reading the page before taking room keeps a failing glyph from holding a node
    // (and from throwing midway through a growth's re-insertion).
    if (!glyph.page()) throw std::runtime_error("glyph " + std::to_string(glyph.unicode) + " has no page");
    glyph.page()->Load();
    glyph.page()->CheckRectangle(glyph);
    if (glyph.sourceWidth > 0 && glyph.sourceHeight > 0) Place(glyph);
    QueueUpload(kFlushAction);
    return true;
}

void GlyphPacker::GrowTexture() {
    State& s = Started();
    core::Log::Message("Grow texture");
    s.canvas->GrowTexture();
    std::vector<Glyph*> placed;
    placed.reserve(kPlacedGlyphsCapacity);
    s.root->StorePlacedGlyph(placed);
    s.root->Clear();
    NewRoot(s);
    // Each glyph's page has been read and decoded before, so re-insertion cannot fail
    // partway; a page let go since is decoded again from its bytes.
    for (Glyph* glyph : placed)
        Place(*glyph);
    ++s.growthsToAnnounce;
    QueueUpload(kFlushAfterGrowAction);
    ++s.version;
}

void GlyphPacker::FlushDrowedGlyphs() {
    State& s = Started();
    s.waitForUpdate = false;
    s.canvas->Applay();
    // The frame's glyphs are copied: the pages they came from need not stay decoded.
    GlyphsPage::ReleaseDecoded();
}

void GlyphPacker::DrawFullTexture() {
    State& s = Started();
    s.root->DrawToTextureRecursively(*s.canvas);
    s.canvas->Applay();
    GlyphsPage::ReleaseDecoded();
}

bool GlyphPacker::Inited() { return static_cast<bool>(S().canvas); }
const core::Ref<engine::Texture>& GlyphPacker::texture() { return S().texture; }
int GlyphPacker::packerTextureVersion() { return S().version; }
bool GlyphPacker::textureWaitForUpdate() { return S().waitForUpdate; }
core::Signal<engine::Texture&>& GlyphPacker::onTextureResized() { return S().resized; }

} // namespace Nimbra::UI
