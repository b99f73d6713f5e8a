/*
 * Composes one readable picture per distinct text from the store's glyphs. A request tries the
 * picture cache first, then makes sure of a store, collects the glyphs, pads the lower ones and
 * copies their pixels row by row. The store is loaded from the data file on demand or handed in by
 * a caller. Store, pictures and the load flag share one state, which the reset hook empties.
 */
#include "presentation/battleview/voxel/TextureConcatenator.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {
namespace {

struct State {
    core::Ref<SymbolTexturesStore> _store;
    std::map<std::string, core::Ref<engine::Texture>, std::less<>> _textureCache;
    bool _inited = false;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] { S() = {}; });

core::Ref<engine::Texture> Readable(int width, int height, std::string name) {
    auto t = core::Make<engine::Texture>(width, height, engine::TextureFormat::Rgba8, std::move(name));
    t->SetReadable(true);
    return t;
}

} // namespace

void TextureConcatenator::Init() {
    State& s = S();
    if (s._inited) return;
    // Set ahead of the load, so a failure is logged once and not again for each new text.
    s._inited = true;
    auto text =
        Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(SymbolTexturesStore::kResourcePath);
    if (!text) {
        core::Log::Error("no glyph store at '{}': score texts stay hidden",
                         SymbolTexturesStore::kResourcePath);
        return;
    }
    std::string error;
    auto store = SymbolTexturesStore::FromJson(text->Text(), SymbolTexturesStore::kResourcePath, error);
    if (!store) {
        core::Log::Error("glyph store {}", error);
        return;
    }
    // GetTexture reads the table that OnEnable builds, so this has to come before the store is put
    // to use.
    store->OnEnable();
    s._store = std::move(store);
}

// Setting the flag keeps a later Init from loading the file over this store. Pictures already
// cached stay as they are.
void TextureConcatenator::SetTexturesStore(core::Ref<SymbolTexturesStore> input) {
    S()._store = std::move(input);
    S()._inited = true;
}

core::Ref<engine::Texture> TextureConcatenator::ScaleTextureHeight(const engine::Texture& tex, int height) {
    const int d = height - tex.Height();
    // Raising a glyph from 7 to 10 rows gives d = 3 and below = 2: rows 0 and 1 are transparent,
    // the glyph fills rows 2 to 8, and row 9 is transparent.
    const int below = d / 2 + d % 2;
    auto copy = Readable(tex.Width(), height, tex.Name());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < tex.Width(); ++x) {
            const int source = y - below;
            copy->SetPixel(x, y,
                           source >= 0 && source < tex.Height() ? tex.GetPixel(x, source)
                                                                : engine::Color32{0, 0, 0, 0});
        }
    return copy;
}

core::Ref<engine::Texture> TextureConcatenator::GenerateSummaryTexture(std::string_view text) {
    State& s = S();
    if (auto it = s._textureCache.find(text); it != s._textureCache.end()) return it->second;
    if (!s._store) Init();
    if (!s._store) return nullptr;

    std::vector<core::Ref<engine::Texture>> glyphs;
    // The text is read byte by byte. Going through unsigned char keeps byte 0xE9 at 0x00E9, where
    // a signed char would widen to 0xFFE9.
    for (char c : text)
        if (const core::Ref<engine::Texture>& glyph = s._store->GetTexture(static_cast<unsigned char>(c)))
            glyphs.push_back(glyph);
    int height = 0;
    int width = 0;
    for (const auto& g : glyphs)
        height = std::max(height, g->Height());
    for (auto& g : glyphs) {
        // The padded copy replaces only the local reference; the store's own glyph keeps its
        // height.
        if (g->Height() < height) g = ScaleTextureHeight(*g, height);
        width += g->Width();
    }
    auto picture = Readable(width, height, "voxel text " + std::string(text));
    for (int row = 0; row < height; ++row) {
        int x = 0;
        for (const auto& g : glyphs)
            for (int gx = 0; gx < g->Width(); ++gx)
                picture->SetPixel(x++, row, g->GetPixel(gx, row));
    }
    s._textureCache.emplace(std::string(text), picture);
    return picture;
}

} // namespace Tarvok::Battle::FrontEnd
