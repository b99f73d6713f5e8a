// Inline tags of a build: "<*" items ">" opens a style, "</>" closes the latest.
// Items are "key:value" or "key=value" separated by ";"; the first non-blank
// character of the key picks the setting.
#include "ui/elements/Metrics.h"
#include "ui/text/layout/TextBuilder.h"

#include "core/Log.h"
#include "core/text/NumberParse.h"
#include "core/text/Utf8.h"

#include <stdexcept>

namespace Nimbra::UI {

namespace {

// A bad digit throws through ParseColor up to ParseTags, which then rejects the whole tag, unlike
// a wrong length, which only skips the colour.
int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    throw std::invalid_argument("Could not find any recognizable digits.");
}

// Six digits are bytes; three are digits times 1/16, so "f" is 0.9375.
bool ParseColor(std::u32string_view v, core::Vec4& color) {
    if (v.size() == 6) {
        // "ff8000" gives 1, 128 / 255 (about 0.502) and 0.
        for (int k = 0; k < 3; ++k)
            color[k] = static_cast<float>(HexDigit(v[2 * k]) * 16 + HexDigit(v[2 * k + 1])) / 255.0f;
    } else if (v.size() == 3) {
        for (int k = 0; k < 3; ++k)
            color[k] = static_cast<float>(HexDigit(v[k])) * 0.0625f;
    } else {
        return false;
    }
    // Tags carry no alpha, so a colour set by one is opaque.
    color.a = 1.0f;
    return true;
}

std::string Utf8(std::u32string_view text) { return core::EncodeUtf8(text); }

} // namespace

// Zero can stand for "no tag" because an accepted tag ends past index. A "<" at the very end is
// fine too: reading at size() yields the null character, which matches neither case.
size_t TextBuilder::ParseTags(size_t index) {
    const char32_t next = processedText_[index + 1];
    try {
        if (next == '/') {
            CloseTag();
            return std::min(index + 3, processedText_.size());
        }
        if (next != '*') return 0;
        // The search starts one past the first content character, so a tag has at least one. For
        // "<*c=f00;>" at index 0, close is 8, the content is "c=f00;" and the result is 9.
        const size_t close =
            index + 3 <= processedText_.size() ? processedText_.find(U'>', index + 3) : std::u32string::npos;
        if (close == std::u32string::npos) return 0;
        // Items edit a copy, so an exception while they are parsed leaves the current style and
        // the stack as they were.
        TextStyle style = currentTextParams_;
        ParseOpening(std::u32string_view(processedText_).substr(index + 2, close - index - 2), style);
        textParamsStak_.push_back(currentTextParams_);
        currentTextParams_ = style;
        UpdateFontParams();
        return close + 1;
    } catch (const std::exception& e) {
        core::Log::Error("Tags parce error {}", e.what());
        return 0;
    }
}

// Items apply in order on the same style: a later colour replaces an earlier one, while scales
// multiply. Empty items are skipped, which allows a trailing ";".
void TextBuilder::ParseOpening(std::u32string_view content, TextStyle& style) {
    size_t pos = 0;
    while (pos <= content.size()) {
        size_t end = content.find(U';', pos);
        if (end == std::u32string_view::npos) end = content.size();
        const std::u32string_view item = content.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty()) continue;
        // A colon anywhere in the item wins over "=", so "e=a:b" splits into key "e=a" and value
        // "b".
        size_t split = item.find(U':');
        if (split == std::u32string_view::npos) split = item.find(U'=');
        if (split == std::u32string_view::npos) continue;
        const std::u32string_view key = item.substr(0, split);
        const std::u32string_view value = item.substr(split + 1);
        // The first character that is not a blank; a key of blanks is named by its last.
        char32_t setting = key.empty() ? U'\0' : key.back();
        for (char32_t c : key)
            if (c != ' ' && c != '\t') {
                setting = c;
                break;
            }
        switch (setting) {
        case 'a':
            ParseTag_AddColor(value, style);
            break;
        case 'c':
            ParseTag_Color(value, style);
            break;
        case 'e':
            ParseTag_Embed(Utf8(value));
            break;
        case 'o':
            ParseTag_Offset(value, style);
            break;
        case 's':
            ParseTag_Scale(value, style);
            break;
        default: {
            std::string name;
            if (setting) core::AppendUtf8(name, setting);
            core::Log::Warning("Тег {} невалидный", name);
        }
        }
        if (end >= content.size()) break;
    }
}

void TextBuilder::ParseTag_Color(std::u32string_view value, TextStyle& style) {
    if (!ParseColor(value, style.textColor)) core::Log::Error("Invalid text color format '{}'", Utf8(value));
}

void TextBuilder::ParseTag_AddColor(std::u32string_view value, TextStyle& style) {
    if (!ParseColor(value, style.textColor2))
        core::Log::Error("Invalid text addcolor format '{}'", Utf8(value));
}

// The size keeps its unit: a size in points scales in points.
void TextBuilder::ParseTag_Scale(std::u32string_view value, TextStyle& style) {
    // The factor applies to the enclosing style's size, so nested tags multiply: size 10 inside
    // "s=2" is 20, and "s=0.5" within that brings it back to 10.
    if (auto v = core::ParseFloat(Utf8(value)))
        style.charSize.value *= *v;
    else
        core::Log::Error("Invalid text scale format '{}'", Utf8(value));
}

// Replaces the offset of the enclosing style instead of adding to it. CreateGlyphVertexes reads it
// in line heights, so -0.3 raises the glyphs by 0.3 of a line.
void TextBuilder::ParseTag_Offset(std::u32string_view value, TextStyle& style) {
    if (auto v = core::ParseFloat(Utf8(value)))
        style.lineOffset = *v;
    else
        core::Log::Error("Invalid text offset format '{}'", Utf8(value));
}

void TextBuilder::ParseTag_Embed(const std::string& value) {
    // Marks the line's first embed, so that aligning the line shifts the embeds from here on
    // together with its quads.
    if (embedsLineStart_ < 0) embedsLineStart_ = embedsCount_;
    if (embedsCount_ >= kEmbedsPerText) throw std::out_of_range("more than 10 embeds in one text");
    TextEmbed& embed = embeds_[static_cast<size_t>(embedsCount_++)];
    embed.name = value;
    embed.position = {totalOffsetX_, currentBaseLine_};
    // Slots are reused, so what an earlier embed left is cleared before the handler fills in the
    // width.
    embed.finalProcessing = nullptr;
    embed.width = Unit();
    if (!currentMesh_->embedProcess) throw std::logic_error("Embed processing undefined");
    currentMesh_->embedProcess(embed);
    float width = 0.0f;
    // Screen units are fractions of the screen: 0.1 of a width of 1000 takes 100. Other unit types
    // take no room on the line.
    switch (embed.width.type) {
    case UnitType::pixel:
        width = embed.width.value;
        break;
    case UnitType::screenWidth:
        width = embed.width.value * Metrics::screenWidth;
        break;
    case UnitType::screenHeight:
        width = embed.width.value * Metrics::screenHeight;
        break;
    default:
        break;
    }
    if (rtl()) {
        // The position is the embed's left edge in both directions: right to left, a pen at 200
        // and a width of 30 put both pen and embed at 170.
        totalOffsetX_ -= width;
        embed.position.x -= width;
    } else {
        totalOffsetX_ += width;
    }
}

// The last stack entry is never popped; at that depth the base style is restored instead, so a
// surplus closing tag cannot underflow the stack.
void TextBuilder::CloseTag() {
    if (textParamsStak_.size() > 1) {
        currentTextParams_ = textParamsStak_.back();
        textParamsStak_.pop_back();
    } else {
        currentTextParams_ = baseTextParams_->style;
    }
    UpdateFontParams();
}

} // namespace Nimbra::UI
