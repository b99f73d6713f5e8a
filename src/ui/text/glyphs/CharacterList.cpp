/*
 * Turns a bitmap-font description into glyph metrics and page objects, and keeps finished sets in
 * a cache keyed by name. Get looks in the cache and otherwise runs Parce, which loads the text and
 * hands it to ParceText; that splits each line into a tag and key=value pairs and picks a handler
 * by the tag. Line order matters: char lines need the common and chars lines before them, since
 * they scale by the base and point at pages already made. A value that fails its check throws with
 * its place in the text.
 */
#include "ui/text/glyphs/CharacterList.h"

#include "core/Statics.h"
#include "core/text/NumberParse.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"

#include <stdexcept>
#include <unordered_map>

namespace Nimbra::UI {

namespace {

// Only a reservation made by Init, not a limit: Get adds sets past it without evicting.
constexpr size_t kCacheCapacity = 50;

// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
std::unordered_map<std::string, core::Ref<CharacterList>>& cacheList() {
    static std::unordered_map<std::string, core::Ref<CharacterList>> cache;
    return cache;
}

const core::ResetHook kResetCache([] { cacheList().clear(); });

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The key and value of one token; false for a token without "=".
struct NamedValue {
    std::string_view key;
    std::string_view value;
};

// Reads one line's tag and its key=value tokens; blanks in a row make empty tokens,
// which are skipped like any token without "=".
struct LineTokens {
    std::string_view tag;
    std::vector<NamedValue> values;
};

// "char id=65 x=10" gives the tag "char" and the pairs id/65 and x/10. A line that starts with a
// blank gets an empty tag, so ParceText ignores it. The views point into the line, so the text
// must outlive `out`.
void ParceNamedValues(std::string_view line, LineTokens& out) {
    out.tag = {};
    out.values.clear();
    size_t pos = 0;
    bool first = true;
    // Equality is allowed because a trailing blank, such as the '\r' of a CRLF line, leaves pos at
    // the size; the last token is then empty and the loop breaks.
    while (pos <= line.size()) {
        size_t end = pos;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        const std::string_view token = line.substr(pos, end - pos);
        if (first) {
            out.tag = token;
            first = false;
        } else if (const size_t eq = token.find('='); eq != std::string_view::npos) {
            // Only the first "=" splits, so "a=b=c" has the key "a" and the value "b=c".
            out.values.push_back({token.substr(0, eq), token.substr(eq + 1)});
        }
        if (end >= line.size()) break;
        pos = end + 1;
    }
}

class LineError {
public:
    LineError(std::string_view where, int line)
        : where_(where)
        , line_(line) {}
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(std::string(where_) + ":" + std::to_string(line_) + ": " + what);
    }
    int Int(const NamedValue& v) const {
        if (auto n = core::ParseInt(v.value)) return *n;
        Fail("'" + std::string(v.key) + "' is not a whole number: '" + std::string(v.value) + "'");
    }
    float Float(const NamedValue& v) const {
        if (auto n = core::ParseFloat(v.value)) return *n;
        Fail("'" + std::string(v.key) + "' is not a number: '" + std::string(v.value) + "'");
    }

private:
    std::string_view where_;
    int line_;
};

} // namespace

void CharacterList::Init() {
    cacheList().clear();
    cacheList().reserve(kCacheCapacity);
}

core::Ref<CharacterList> CharacterList::Get(const std::string& name) {
    auto& cache = cacheList();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto list = core::Make<CharacterList>(name);
    list->Parce();
    // Stored only after parsing succeeded, so a throw leaves the cache unchanged and the next Get
    // tries again.
    cache.emplace(name, list);
    return list;
}

size_t CharacterList::CachedCount() { return cacheList().size(); }

void CharacterList::Parce() {
    const std::string path = "fonts/" + name + "/Config";
    auto text = Common::Utillities::LoadResource<engine::TextAsset>(path);
    if (!text) throw std::runtime_error("Character list '" + name + "' not found");
    ParceText(text->Text(), path);
}

// Borrows the token vector that ParceText reuses for the next line, so a handler must not keep it.
struct CharacterList::ParseLine {
    const std::vector<NamedValue>& values;
    LineError at;
};

void CharacterList::ParceText(std::string_view text, std::string_view where) {
    LineTokens tokens;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted for skipped and blank lines too, so errors give the line's true place, starting
        // at 1.
        ++lineNumber;
        ParceNamedValues(line, tokens);
        const ParseLine parsed{tokens.values, LineError(where, lineNumber)};
        // Lines tagged "page", "kerning", "kernings" or anything else are not read.
        if (tokens.tag == "info") {
            ParseBaseInfo(parsed);
        } else if (tokens.tag == "common") {
            ParseCommonInfo(parsed);
        } else if (tokens.tag == "chars") {
            ParceCharactersHeader(parsed);
        } else if (tokens.tag == "char") {
            ParceCharacter(parsed);
        }
    }
}

void CharacterList::ParseBaseInfo(const ParseLine& line) {
    for (const NamedValue& v : line.values)
        if (v.key == "size") {
            commonParams.baseSize = line.at.Int(v);
            commonParams.baseSizeInv = 1.0f / static_cast<float>(commonParams.baseSize);
        }
}

void CharacterList::ParseCommonInfo(const ParseLine& line) {
    const LineError& at = line.at;
    for (const NamedValue& v : line.values) {
        if (v.key == "pages") {
            const int count = at.Int(v);
            // Glyphs hold raw pointers to their pages, so pages that exist must not be replaced by
            // a second count.
            if (count < 0 || !pages_.empty()) at.Fail("bad or repeated page count");
            SetPagesCount(count);
        } else if (v.key == "base") {
            commonParams.baseLine = at.Int(v);
            if (commonParams.baseLine <= 0) at.Fail("the base must be above 0");
            commonParams.baseLineInv = 1.0f / static_cast<float>(commonParams.baseLine);
        }
    }
}

void CharacterList::ParceCharactersHeader(const ParseLine& line) {
    for (const NamedValue& v : line.values)
        if (v.key == "count") {
            // The count only sizes the table: a negative one counts as 0, and more or fewer char
            // lines are accepted. Its presence is what lets char lines through.
            glyphs_.reserve(static_cast<size_t>(std::max(0, line.at.Int(v))) + 5);
            glyphsCreated_ = true;
        }
}

void CharacterList::ParceCharacter(const ParseLine& line) {
    const LineError& at = line.at;
    const std::vector<NamedValue>& values = line.values;
    if (!glyphsCreated_ || commonParams.baseLine <= 0) at.Fail("a char line before the chars or common line");
    if (values.empty() || values.front().key != "id") at.Fail("a char line must begin with its id");
    const int id = at.Int(values.front());
    // The first id is the map key, the second goes to the Glyph constructor; an existing entry is
    // left untouched.
    auto [it, added] = glyphs_.try_emplace(id, id);
    if (!added) at.Fail("character " + std::to_string(id) + " is defined twice");
    Glyph& g = it->second;
    const float inv = commonParams.baseLineInv;
    for (size_t i = 1; i < values.size(); ++i) {
        const NamedValue& v = values[i];
        if (v.key == "x") {
            g.sourcePositionX = at.Int(v);
        } else if (v.key == "y") {
            g.sourcePositionY = at.Int(v);
        } else if (v.key == "width") {
            g.sourceWidth = at.Int(v);
            g.planeSize.x = static_cast<float>(g.sourceWidth) * inv;
        } else if (v.key == "height") {
            g.sourceHeight = at.Int(v);
            g.planeSize.y = static_cast<float>(g.sourceHeight) * inv;
        } else if (v.key == "xoffset") {
            g.planeOffset.x = at.Float(v) * inv;
        } else if (v.key == "yoffset") {
            g.planeOffset.y = at.Float(v) * inv;
        } else if (v.key == "xadvance") {
            g.addX = at.Float(v) * inv;
        } else if (v.key == "page") {
            const int page = at.Int(v);
            if (page < 0 || static_cast<size_t>(page) >= pages_.size())
                at.Fail("page " + std::to_string(page) + " is outside the " + std::to_string(pages_.size()) +
                        " pages");
            g.SetPage(pages_[static_cast<size_t>(page)].get());
        }
    }
    // Tested after the loop, when all fields are in. GlyphsPage::CheckRectangle compares only the
    // far edges with the page, so it relies on this lower bound.
    if (g.sourceWidth < 0 || g.sourceHeight < 0 || g.sourcePositionX < 0 || g.sourcePositionY < 0)
        at.Fail("character " + std::to_string(id) + " has a negative rectangle");
}

bool CharacterList::TryGetGlyph(int charIndex, Glyph*& glyph) {
    glyph = FindGlyph(charIndex);
    return glyph != nullptr;
}

// The pointer stays good while the entry exists, even if the map rehashes, because unordered_map
// does not move its elements.
Glyph* CharacterList::FindGlyph(int charIndex) {
    auto it = glyphs_.find(charIndex);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Each page's id is its index, which the page line of a glyph refers to; the page also keeps this
// list to build its path from the name.
void CharacterList::SetPagesCount(int count) {
    pages_.clear();
    for (int i = 0; i < count; ++i)
        pages_.push_back(std::make_unique<GlyphsPage>(i, this));
}

} // namespace Nimbra::UI
