#pragma once
// One distance-field glyph set: "fonts/<name>/Config" in the text layout of the
// bitmap-font format (info, common, chars, then one char line a glyph with its id
// first) and its page images. A set is parsed once a run and shared by every font
// that names it; a set that fails to parse is not kept.
#include "ui/text/glyphs/Glyph.h"
#include "ui/text/glyphs/GlyphsPage.h"

#include "core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nimbra::UI {

struct CommonParams {
    int baseSize = 0;
    float baseSizeInv = 0.0f;
    // Pixels from a line's top to its baseline in the pages; glyph metrics are
    // divided by it.
    int baseLine = 0;
    float baseLineInv = 0.0f;
};

class CharacterList : public core::Object {
public:
    explicit CharacterList(std::string name)
        : name(std::move(name)) {}

    static void Init();
    // The cached set, or a new one read from its resource; throws on a missing or
    // malformed set, naming the file and line.
    static core::Ref<CharacterList> Get(const std::string& name);
    static size_t CachedCount();

    // Reads the resource "fonts/<name>/Config".
    void Parce();
    // Reads the set from text; `where` names it in errors.
    void ParceText(std::string_view text, std::string_view where);

    bool TryGetGlyph(int charIndex, Glyph*& glyph);
    Glyph* FindGlyph(int charIndex);

    const std::string name;
    CommonParams commonParams;
    size_t GlyphCount() const { return glyphs_.size(); }
    size_t PageCount() const { return pages_.size(); }
    GlyphsPage& Page(size_t index) { return *pages_.at(index); }

private:
    // One line's key/value pairs and where it stands, for messages.
    struct ParseLine;
    void ParseBaseInfo(const ParseLine& line);
    void ParseCommonInfo(const ParseLine& line);
    void ParceCharactersHeader(const ParseLine& line);
    void ParceCharacter(const ParseLine& line);
    void SetPagesCount(int count);

    std::unordered_map<int, Glyph> glyphs_;
    bool glyphsCreated_ = false;
    std::vector<std::unique_ptr<GlyphsPage>> pages_;
};

} // namespace Nimbra::UI
