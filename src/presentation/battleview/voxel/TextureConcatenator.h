#pragma once
// Sets the glyph pictures of a text side by side into one picture, padding lower
// glyphs to the tallest one. Pictures are kept per text for the whole run.
#include "presentation/battleview/voxel/SymbolTexturesStore.h"

#include <string_view>

namespace Tarvok::Battle::FrontEnd {

class TextureConcatenator {
public:
    // Looks the store up once per run, successful or not.
    static void Init();
    static void SetTexturesStore(core::Ref<SymbolTexturesStore> input);
    // Null when there is no store; a character the store lacks throws.
    static core::Ref<engine::Texture> GenerateSummaryTexture(std::string_view text);
    // A copy of tex with transparent rows added up to height, the odd one below.
    static core::Ref<engine::Texture> ScaleTextureHeight(const engine::Texture& tex, int height);
};

} // namespace Tarvok::Battle::FrontEnd
