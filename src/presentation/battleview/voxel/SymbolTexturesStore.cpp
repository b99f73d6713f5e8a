/*
 * Builds a store of glyph textures from JSON and looks them up by character. FromJson checks the
 * document, has Picture turn each glyph's text rows into a texture, and fills SymbolStore;
 * OnEnable indexes that list, and GetTexture reads the index. Loading is all or nothing: the first
 * bad glyph returns null with its place in the error, while a duplicate symbol comes to light only
 * in OnEnable, which throws.
 */
#include "presentation/battleview/voxel/SymbolTexturesStore.h"

#include "core/json/JsonReader.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Battle::FrontEnd {
namespace {

constexpr engine::Color32 kSolid{255, 255, 255, 255};
constexpr engine::Color32 kEmpty{0, 0, 0, 0};

// Rows top first, as drawn in the file; pictures keep rows from the bottom.
core::Ref<engine::Texture> Picture(const core::Json& rows, const std::string& name, std::string& error) {
    const int height = static_cast<int>(rows.Size());
    // The width comes from the first row alone; the loop below holds the other rows to it.
    const int width = height > 0 ? static_cast<int>(rows.At(0).AsString().size()) : 0;
    if (height == 0 || width == 0) {
        error = "empty glyph";
        return nullptr;
    }
    auto texture = core::Make<engine::Texture>(width, height, engine::TextureFormat::Rgba8, name);
    texture->SetReadable(true);
    for (int r = 0; r < height; ++r) {
        const std::string_view row = rows.At(static_cast<size_t>(r)).AsString();
        if (static_cast<int>(row.size()) != width) {
            error = fmt::format("row {} is {} wide, the first is {}", r, row.size(), width);
            return nullptr;
        }
        for (int x = 0; x < width; ++x) {
            if (row[static_cast<size_t>(x)] != '#' && row[static_cast<size_t>(x)] != '.') {
                error =
                    fmt::format("row {} holds '{}'; glyphs use '#' and '.'", r, row[static_cast<size_t>(x)]);
                return nullptr;
            }
            // In a glyph 3 rows high, row 0 goes to y = 2 and row 2 to y = 0.
            texture->SetPixel(x, height - 1 - r, row[static_cast<size_t>(x)] == '#' ? kSolid : kEmpty);
        }
    }
    return texture;
}

} // namespace

core::Ref<SymbolTexturesStore> SymbolTexturesStore::FromJson(std::string_view text, std::string_view where,
                                                             std::string& error) {
    std::string parseError;
    const core::Json json = core::ParseJson(text, &parseError);
    if (!parseError.empty()) {
        error = fmt::format("{}: {}", where, parseError);
        return nullptr;
    }
    const core::Json* glyphs = json.IsObject() ? json.Find("glyphs") : nullptr;
    if (!glyphs || !glyphs->IsArray()) {
        error = fmt::format("{}: expected an object with an array \"glyphs\"", where);
        return nullptr;
    }
    auto store = core::Make<SymbolTexturesStore>();
    for (size_t i = 0; i < glyphs->Size(); ++i) {
        const core::Json& glyph = glyphs->At(i);
        const std::string place = fmt::format("{}: glyphs[{}]", where, i);
        const core::Json* symbol = glyph.IsObject() ? glyph.Find("symbol") : nullptr;
        const core::Json* rows = glyph.IsObject() ? glyph.Find("rows") : nullptr;
        // The size counts bytes, so a character that takes several in UTF-8 is refused.
        if (!symbol || !symbol->IsString() || symbol->AsString().size() != 1 || !rows || !rows->IsArray()) {
            error = place + ": expected \"symbol\" (one character) and \"rows\"";
            return nullptr;
        }
        const char c = symbol->AsString()[0];
        std::string glyphError;
        auto picture = Picture(*rows, std::string("glyph ") + c, glyphError);
        if (!picture) {
            // Picture names only the row, so the glyph's place is put in front, as in "glyphs[2]:
            // row 1 is 4 wide, the first is 5".
            error = place + ": " + glyphError;
            return nullptr;
        }
        // The step through unsigned char keeps bytes from 128 up from turning negative: 0xE9
        // becomes 0x00E9, where a signed char would widen to 0xFFE9.
        store->SymbolStore.push_back(
            {static_cast<char16_t>(static_cast<unsigned char>(c)), std::move(picture)});
    }
    return store;
}

void SymbolTexturesStore::OnEnable() {
    // Emptied first, so that enabling again rebuilds the index instead of taking every symbol for
    // a duplicate.
    _symbols.clear();
    for (const SSymbolTexture& entry : SymbolStore)
        if (!_symbols.emplace(entry.Symbol, entry.Texture).second)
            throw std::invalid_argument(
                fmt::format("glyph store lists '{}' twice", static_cast<char>(entry.Symbol)));
}

// The returned reference points into the index and lasts until OnEnable clears it; a symbol that
// is not there throws rather than giving a null texture.
const core::Ref<engine::Texture>& SymbolTexturesStore::GetTexture(char16_t symbol) const {
    auto it = _symbols.find(symbol);
    if (it == _symbols.end())
        throw std::out_of_range(fmt::format("the glyph store has no '{}'", static_cast<char>(symbol)));
    return it->second;
}

} // namespace Tarvok::Battle::FrontEnd
