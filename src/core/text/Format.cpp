/*
 * Fills the numbered holes of a text template. FormatWith makes a TemplateReader for a single
 * pass: Run copies literal characters and calls Hole at an opening brace, which parses the
 * argument number, width and specifier, takes the text from the FormatArg or from the plural
 * forms, and aligns it. The parsing methods share the cursor at_, which Fail also reports, so Hole
 * moves it back to the opening brace before complaining about an argument.
 */
#include "core/text/Format.h"

#include "core/text/NumberFormat.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <stdexcept>

namespace core {
namespace {

// Wider fields than this are a mistake in the template, not a layout.
constexpr int kMaxFieldWidth = 10000;

constexpr std::string_view kPlural = "plural:";

// Good for one Run, since at_ is not reset. The pattern and the arguments are only viewed and must
// stay alive until Run returns.
class TemplateReader {
public:
    TemplateReader(std::string_view pattern, std::span<const FormatArg> args, PluralRule plural)
        : pattern_(pattern)
        , args_(args)
        , plural_(plural) {}

    std::string Run() {
        std::string out;
        out.reserve(pattern_.size() + 16 * args_.size());
        while (at_ < pattern_.size()) {
            char c = pattern_[at_];
            // Doubled braces are tested before single ones, so "{{{0}}}" with the argument 7 reads
            // as "{{", a hole and "}}", giving "{7}".
            if (c == '{' && Peek(1) == '{') {
                out += '{';
                at_ += 2;
            } else if (c == '}' && Peek(1) == '}') {
                out += '}';
                at_ += 2;
            } else if (c == '{') {
                Hole(out);
            } else if (c == '}') {
                Fail("a '}' that closes nothing (write \"}}\" for a brace)");
            } else {
                out += c;
                ++at_;
            }
        }
        return out;
    }

private:
    // Past the end this gives '\0', which is no digit, blank or brace, so scans built on Peek stop
    // there without a bounds check of their own.
    char Peek(size_t ahead) const { return at_ + ahead < pattern_.size() ? pattern_[at_ + ahead] : '\0'; }

    [[noreturn]] void Fail(const std::string& why) const {
        throw std::invalid_argument("text template \"" + std::string(pattern_) + "\", position " +
                                    std::to_string(at_) + ": " + why);
    }

    int Number(const char* what) {
        if (!(Peek(0) >= '0' && Peek(0) <= '9')) Fail(std::string("expected ") + what);
        int value = 0;
        while (Peek(0) >= '0' && Peek(0) <= '9') {
            value = value * 10 + (Peek(0) - '0');
            // Tested after each digit, so value is at most 10000 before the next multiplication
            // and cannot overflow. Argument numbers fall under the same limit.
            if (value > kMaxFieldWidth) Fail(std::string(what) + " too large");
            ++at_;
        }
        return value;
    }

    void SkipBlanks() {
        while (Peek(0) == ' ')
            ++at_;
    }

    void Hole(std::string& out) {
        size_t start = at_;
        ++at_;
        int index = Number("an argument number");
        SkipBlanks();
        int width = 0;
        if (Peek(0) == ',') {
            ++at_;
            SkipBlanks();
            bool left = Peek(0) == '-';
            if (left) ++at_;
            width = Number("a field width");
            // The sign carries the alignment on to Align: negative pads on the right, positive on
            // the left, and 0 means no field.
            if (left) width = -width;
            SkipBlanks();
        }
        std::string_view specifier;
        if (Peek(0) == ':') {
            size_t from = ++at_;
            // Blanks belong to the specifier. It ends at the first brace of either kind, so a '{'
            // inside it is refused by the test that follows.
            while (at_ < pattern_.size() && pattern_[at_] != '}' && pattern_[at_] != '{')
                ++at_;
            specifier = pattern_.substr(from, at_ - from);
        }
        if (Peek(0) != '}') Fail(at_ >= pattern_.size() ? "unclosed '{'" : "expected '}'");
        ++at_;
        if (static_cast<size_t>(index) >= args_.size()) {
            at_ = start;
            Fail("argument " + std::to_string(index) + " missing (" + std::to_string(args_.size()) +
                 " given)");
        }
        std::string text;
        // Plurals are handled here because the forms after the prefix are words, which
        // FormatArg::Text would take for a number format.
        if (specifier.starts_with(kPlural)) {
            int64_t count = 0;
            if (!args_[static_cast<size_t>(index)].Count(count)) {
                at_ = start;
                Fail("a plural needs a whole number");
            }
            Align(out, PluralForm(specifier.substr(kPlural.size()), count), width);
            return;
        }
        // A refused specifier is thrown again through Fail, so that the message also names the
        // template and the hole.
        try {
            text = args_[static_cast<size_t>(index)].Text(specifier);
        } catch (const std::invalid_argument& e) {
            at_ = start;
            Fail(e.what());
        }
        Align(out, text, width);
    }

    // Drops one form for each step of `wanted`, stopping early at the last one. "apple|apples"
    // with a count of 3 under EnglishPlural wants form 1, drops "apple|" and returns "apples"; a
    // lone "fish" serves every count. A null rule falls back to English.
    std::string PluralForm(std::string_view forms, int64_t count) const {
        size_t wanted = plural_ ? plural_(count) : EnglishPlural(count);
        for (;;) {
            const size_t bar = forms.find('|');
            if (wanted == 0 || bar == std::string_view::npos) return std::string(forms.substr(0, bar));
            forms.remove_prefix(bar + 1);
            --wanted;
        }
    }

    static void Align(std::string& out, const std::string& text, int width) {
        size_t field = static_cast<size_t>(width < 0 ? -width : width);
        // Fields count UTF-16 units, as the layout does.
        size_t length = Utf16Length(text);
        // The sizes are unsigned, so the comparison must come before the subtraction. Text longer
        // than its field is written whole.
        size_t pad = field > length ? field - length : 0;
        if (width > 0) out.append(pad, ' ');
        out += text;
        if (width < 0) out.append(pad, ' ');
    }

    std::string_view pattern_;
    std::span<const FormatArg> args_;
    PluralRule plural_;
    size_t at_ = 0;
};

} // namespace

std::string FormatArg::Text(std::string_view specifier) const {
    switch (kind_) {
    case Kind::Text:
        return std::string(text_);
    case Kind::Bool:
        return int_ ? "True" : "False";
    case Kind::Int:
        return FormatNumber(int_, specifier);
    case Kind::UInt:
        return FormatNumber(uint_, specifier);
    case Kind::Float:
        // Going back to float picks the overload that shows 7 digits; as a double, 0.1f could show
        // digits beyond a float's precision.
        return FormatNumber(static_cast<float>(double_), specifier);
    case Kind::Double:
        return FormatNumber(double_, specifier);
    }
    return {};
}

bool FormatArg::Count(int64_t& count) const {
    switch (kind_) {
    case Kind::Int:
        count = int_;
        return true;
    case Kind::UInt:
        count = static_cast<int64_t>(uint_);
        return true;
    case Kind::Float:
    case Kind::Double:
        count = static_cast<int64_t>(double_);
        return true;
    case Kind::Text: {
        const char* end = text_.data() + text_.size();
        auto [at, error] = std::from_chars(text_.data(), end, count);
        // The whole text must be consumed: "12" counts, while "12 items", "+1" and a number beyond
        // 64 bits do not. count may have been changed even when this is false.
        return error == std::errc() && at == end && !text_.empty();
    }
    default:
        return false;
    }
}

// Minus one takes the first form as well, and zero takes the second.
size_t EnglishPlural(int64_t count) { return count == 1 || count == -1 ? 0 : 1; }

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args, PluralRule plural) {
    return TemplateReader(pattern, args, plural).Run();
}

} // namespace core
