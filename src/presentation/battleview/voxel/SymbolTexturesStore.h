#pragma once
// The glyph store of the score texts: a small picture for each character, read
// from a data file where each glyph is drawn as rows of '#' (solid) and '.'
// (empty), top row first.
#include "core/Ref.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

struct SSymbolTexture {
    char16_t Symbol = 0;
    core::Ref<engine::Texture> Texture;
};

class SymbolTexturesStore : public core::Object {
public:
    static constexpr const char* kResourcePath = "data/TexturesStore";

    std::vector<SSymbolTexture> SymbolStore;

    // Parses the data file; null with the reason (naming the file and place) on a fault.
    static core::Ref<SymbolTexturesStore> FromJson(std::string_view text, std::string_view where,
                                                   std::string& error);

    // Builds the lookup table from SymbolStore; a character listed twice throws.
    void OnEnable();
    // The glyph of a character; one the store lacks throws std::out_of_range.
    const core::Ref<engine::Texture>& GetTexture(char16_t symbol) const;

private:
    std::map<char16_t, core::Ref<engine::Texture>> _symbols;
};

} // namespace Tarvok::Battle::FrontEnd
