#pragma once
// A font: an ordered list of glyph sets searched in turn, and the registry of fonts
// by name with its default font ("system"). A character that no set of the font
// has is reported once per font and run, then skipped by layout.
#include "ui/text/glyphs/CharacterList.h"
#include "ui/text/layout/TextBuilder.h"

#include "core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Nimbra::UI {

enum class FontRenderMode : int { pixelCorrection = 0, destantionField = 1 };

class Font : public core::Object {
public:
    static constexpr const char* kDefaultFontName = "system";

    explicit Font(std::vector<core::Ref<CharacterList>> characterLists);
    ~Font() override;

    static void Init();
    // A font of the named glyph sets, in that order; throws when one is missing or
    // broken, or with "characterSets is empty".
    static core::Ref<Font> CreateDistanceFeildFont(std::span<const std::string> characterSets);
    static core::Ref<Font> CreateDistanceFeildFont(std::initializer_list<std::string> characterSets) {
        return CreateDistanceFeildFont(
            std::span<const std::string>(characterSets.begin(), characterSets.size()));
    }
    // Throws for a name already registered; the first font stays.
    static void AddFont(const std::string& name, core::Ref<Font> font);
    // The default font; throws "no default font" when none is set.
    static core::Ref<Font> Get();
    // The font of that name, or the default font for an unknown or empty name.
    static core::Ref<Font> Get(std::string_view name);
    static void SetDefault(core::Ref<Font> font);
    static bool HasDefault();
    // Fonts, glyph sets and pages stay loaded for the whole run.
    static void UnloadAllFonts() {}

    // The glyph of the first set that has the character, or null (reported once).
    Glyph* GetBestGlyph(char32_t character);

    // Lays the text out into the mesh record; see TextBuilder. One build at a time.
    void CreateTextMesh(std::string_view text, TextRenderingParams& params, TextMesh& textMesh) {
        builder_->CreateTextMesh(text, params, textMesh);
    }
    // A filter every text passes through before layout, or none.
    static void SetStringPreprocess(TextBuilder::Preprocess preprocess) {
        TextBuilder::SetStringPreprocess(std::move(preprocess));
    }
    static void SetTextDiretcion(TextDirection direction) { TextBuilder::SetTextDiretcion(direction); }
    static TextDirection GetTextDirection() { return TextBuilder::GetTextDirection(); }

    const std::string& name() const { return name_; }
    const std::vector<core::Ref<CharacterList>>& characterLists() const { return characterLists_; }
    FontRenderMode renderMode = FontRenderMode::destantionField;

private:
    std::string name_;
    std::vector<core::Ref<CharacterList>> characterLists_;
    std::unordered_set<char32_t> charNotFound_;
    std::unique_ptr<TextBuilder> builder_;
};

} // namespace Nimbra::UI
