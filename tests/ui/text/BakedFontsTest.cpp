// The game's glyph sets as the baker writes them: every set reads, covers what the
// texts use, and its glyphs copy into the glyph texture as a distance field.
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "ui/text/Font.h"
#include "ui/text/packer/GlyphPacker.h"

#include "ui/text/TextFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

TEST(BakedFontsTest, EverySetCoversTheGameAlphabetsAsDistanceFields) {
    const std::filesystem::path content = TARVOK_TEST_CONTENT;
    if (!std::filesystem::exists(content / "fonts/system/Config.txt")) GTEST_SKIP() << "content is not baked";
    engine::Resources resources(content);
    engine::RegisterTextureLoader(resources);
    Nimbra::Common::Utillities::SetResources(&resources);
    Nimbra::FApplication::InitApplication([] { return core::Make<text_test::EmptyEnvironment>(); });
    CharacterList::Init();
    GlyphPacker::Init();
    const std::u32string alphabet = U" AZaz09?!éèêëàâçîïôûùüœÉÀÇŒ«»АЯЖЩЮяжщюёЁ█";
    for (const char* name : {"system", "Roboto", "RobotoBold", "Jura", "JuraBold", "Harvest", "BNMachine"}) {
        SCOPED_TRACE(name);
        auto font = Font::CreateDistanceFeildFont({name});
        EXPECT_GT(font->characterLists()[0]->commonParams.baseLine, 0);
        for (char32_t c : alphabet)
            EXPECT_NE(font->GetBestGlyph(c), nullptr) << "U+" << std::hex << static_cast<int>(c);
        // The title mark drawn for the full block: its centre lies inside, its padded corner outside.
        Glyph& block = *font->GetBestGlyph(U'█');
        block.PackToAtlas();
        Nimbra::FApplication::UpdateCycle(1.0f / 60);
        const auto& texture = *GlyphPacker::texture();
        const int x0 = static_cast<int>(block.uvPosition.x * texture.Width());
        const int y0 = static_cast<int>(block.uvPosition.y * texture.Height());
        auto alpha = [&](int x, int y) {
            return texture.Pixels()[static_cast<size_t>(y) * texture.Width() + x];
        };
        EXPECT_GT(alpha(x0 + block.sourceWidth / 2, y0 + block.sourceHeight / 2), 180);
        EXPECT_LT(alpha(x0, y0), 100);
    }
    Nimbra::Common::Utillities::SetResources(nullptr);
}

} // namespace
