/*
 * Turns a style text into calls on property parsers in one forward pass. GetNextToken looks at one
 * character, picks a reader by its category and fills the shared token. ApplyStyle checks the
 * order of the tokens, gathers the values of one property and hands them to the parser found by
 * its name. The reading place, the token and the value list live in one static state, which is
 * reused from call to call. The functions at the end serve the parsers with typed access to a
 * token and numbers with units.
 */
#include "ui/style/StyleParser.h"

#include "ui/elements/Element.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Nimbra::UI {

namespace {

using namespace Style;

enum class CharCategory : uint8_t {
    invalid = 0,
    Number = 1,
    Identificator = 2,
    Space = 3,
    Controll = 4,
    Special = 5
};

constexpr float DIV_15 = 1.0f / 15.0f;
constexpr float DIV255 = 1.0f / 255.0f;

// No blanks are allowed, so no character is a space; capitals are invalid too.
struct CategoryTable {
    // Starts out as all invalid, so a character that is not set below makes GetNextToken throw.
    CharCategory c[256]{};
    constexpr CategoryTable() {
        for (int ch = '0'; ch <= '9'; ++ch)
            c[ch] = CharCategory::Number;
        // The minus sign counts as a number character, which also lets a name such as z-index run
        // on past its hyphen.
        Set(".-", CharCategory::Number);
        for (int ch = 'a'; ch <= 'z'; ++ch)
            c[ch] = CharCategory::Identificator;
        Set("_", CharCategory::Identificator);
        Set(":;,", CharCategory::Controll);
        Set("#$%", CharCategory::Special);
    }
    constexpr void Set(const char* chars, CharCategory category) {
        for (; *chars; ++chars)
            c[static_cast<unsigned char>(*chars)] = category;
    }
};
constexpr CategoryTable s_CharCatigories;

// Lies outside 0 to 255, so a byte of 0xFF in the text is not mistaken for the end.
constexpr int kEnd = -1;

CharCategory GetCategory(int code) {
    return code >= 0 && code < 256 ? s_CharCatigories.c[code] : CharCategory::invalid;
}

bool IsHex(int code) { return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'f'); }

// Needs a code that passed IsHex: '7' gives 7 and 'c' gives 12.
int CharToHex(int code) { return code <= '9' ? code - '0' : code - 'a' + 10; }

// The one text being applied and the place reached in it.
struct Reader {
    std::string_view text;
    size_t at = 0;
};

// Shared by every application; an application finishes before the next starts.
struct ParserState {
    ParserState() { accumulator.reserve(64); }
    std::string accumulator;
    PropertyTokens propertyTokens;
    StyleToken currentToken;
    Reader s_Reader;
};

// Built on the first call and kept for the run. Nothing locks it, so styles must be applied from
// one thread at a time.
ParserState& State() {
    static ParserState state;
    return state;
}

Reader& In() { return State().s_Reader; }

// The code of the character at the reading place, kEnd past the text.
int NextCharIndex() {
    const Reader& r = In();
    return r.at < r.text.size() ? static_cast<unsigned char>(r.text[r.at]) : kEnd;
}
// Narrowing turns kEnd into an ordinary char value, so callers test NextCharIndex for the end
// first.
char NextChar() { return static_cast<char>(NextCharIndex()); }
int ReadCharIndex() {
    const int code = NextCharIndex();
    if (code != kEnd) ++In().at;
    return code;
}
char ReadChar() { return static_cast<char>(ReadCharIndex()); }

// What is left of the text from the reading place, for messages.
std::string_view ReadToEnd() { return In().text.substr(In().at); }

void SkipSpaces() {
    while (NextCharIndex() != kEnd && GetCategory(NextCharIndex()) == CharCategory::Space)
        ReadCharIndex();
}

void ReadNumber(StyleToken& token) {
    std::string& digits = State().accumulator;
    digits.clear();
    // Takes the whole run of digits, dots and minus signs first; whether it forms a number is
    // decided by the conversion below.
    while (NextCharIndex() != kEnd && GetCategory(NextCharIndex()) == CharCategory::Number)
        digits.push_back(ReadChar());
    float v = 0.0f;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The end check rejects a run that is only partly a number: for "1-2" the conversion stops
    // after the 1. The digits are already consumed, so the message puts them back in front of the
    // remaining text.
    if (ec != std::errc() || end != digits.data() + digits.size())
        throw std::runtime_error(fmt::format("Invalid number format in since: {}{}", digits, ReadToEnd()));
    token.TokenType = StyleTokenType::Number;
    token.number = v;
}

void ReadIdentificator(StyleToken& token) {
    std::string& name = State().accumulator;
    name.clear();
    // Digits, dots and hyphens may follow but not lead, because GetNextToken chooses this reader
    // by the first character. '%' stops the run.
    while (NextCharIndex() != kEnd && (GetCategory(NextCharIndex()) == CharCategory::Identificator ||
                                       GetCategory(NextCharIndex()) == CharCategory::Number))
        name.push_back(ReadChar());
    token.TokenType = StyleTokenType::Identificator;
    token.text.assign(name);
}

void ReadControl(StyleToken& token) {
    // Only ':' ';' and ',' have the control category, so the last branch below stands for ';'.
    const char ch = ReadChar();
    token.TokenType = ch == ','   ? StyleTokenType::PropertySplitter
                      : ch == ':' ? StyleTokenType::ValueAssignment
                                  : StyleTokenType::PropertyEnd;
}

// After '#': 3, 4, 6 or 8 lower-case hex digits, then ',' ';' or the end.
void ReadHexColor(StyleToken& token) {
    Reader& r = In();
    const size_t start = r.at;
    // Reads up to nine digits, one more than the longest form, so that an overlong colour yields n
    // = 9 and fails the length check.
    while (IsHex(NextCharIndex()) && r.at - start < 9)
        ReadCharIndex();
    const size_t n = r.at - start;
    const int after = NextCharIndex();
    if ((after != kEnd && after != ',' && after != ';') || (n != 3 && n != 4 && n != 6 && n != 8)) {
        // Goes back to the first digit so that the message shows the colour from its start.
        r.at = start;
        throw std::runtime_error(fmt::format("Invalid color format in since: {}", ReadToEnd()));
    }
    const std::string_view d = r.text.substr(start, n);
    // Starts at 1 in each channel, so the forms without alpha digits come out opaque.
    core::Vec4 c(1.0f);
    if (n <= 4) {
        // One digit per channel, scaled so that f is 1: "f80" gives 15/15 = 1, 8/15 = 0.533 and 0.
        for (size_t i = 0; i < n; ++i)
            c[static_cast<int>(i)] = static_cast<float>(CharToHex(d[i])) * DIV_15;
    } else {
        // Two digits per channel, high digit first: "80" gives 8 * 16 + 0 = 128, and 128/255 is
        // about 0.502.
        for (size_t i = 0; i < n / 2; ++i)
            c[static_cast<int>(i)] =
                static_cast<float>(CharToHex(d[2 * i]) * 16 + CharToHex(d[2 * i + 1])) * DIV255;
    }
    token.TokenType = StyleTokenType::Color;
    token.color = c;
}

void ReadSpecial(StyleToken& token) {
    // Only peeks, so the '$' itself still appears in the message.
    if (NextChar() == '$') throw std::runtime_error(fmt::format("Invalid styling frmat: {}", ReadToEnd()));
    // The percent sign becomes an identifier token, so "22%" reaches the parsers in the same shape
    // as "22px": a number, then a postfix.
    if (ReadChar() == '%') {
        token.TokenType = StyleTokenType::Identificator;
        token.text = "%";
        return;
    }
    ReadHexColor(token);
}

// Fills the token with the next one of the text.
void GetNextToken(StyleToken& token) {
    // The token is reused, so old text must go. Its number and colour are left as they were and
    // mean something only when TokenType says so.
    token.text.clear();
    SkipSpaces();
    const int code = NextCharIndex();
    if (code == kEnd) {
        token.TokenType = StyleTokenType::End;
        return;
    }
    switch (GetCategory(code)) {
    case CharCategory::invalid:
    case CharCategory::Space:
        throw std::runtime_error(fmt::format("Invalid token in since: {}", ReadToEnd()));
    case CharCategory::Number:
        return ReadNumber(token);
    case CharCategory::Identificator:
        return ReadIdentificator(token);
    case CharCategory::Controll:
        return ReadControl(token);
    case CharCategory::Special:
        return ReadSpecial(token);
    }
}

[[noreturn]] void Unexpected(const StyleToken& t, const char* expect) {
    throw std::runtime_error(
        fmt::format("Unexpected  token {}{}{}", StyleTokenTypeName(t.TokenType), expect, ReadToEnd()));
}

// Closes the reader on every way out of an application.
struct ReaderScope {
    // Keeps a view of the text, not a copy, so the caller's string must live until the application
    // ends.
    explicit ReaderScope(std::string_view text) { In() = Reader{text, 0}; }
    ~ReaderScope() { In() = Reader{}; }
};

} // namespace

// Builds the shared state ahead of the first style.
void StyleParser::Init() { (void)State(); }

void StyleParser::ApplyStyle(std::string_view style, Element& target) {
    ApplyStyle(style, target, target.propertyTable());
}

void StyleParser::ApplyStyle(std::string_view style, Element& target, const PropertyTable& properties) {
    ParserState& s = State();
    s.currentToken.TokenType = StyleTokenType::Begin;
    s.accumulator.clear();
    ReaderScope reader(style);
    StyleToken& token = s.currentToken;
    PropertyTokens& tokens = s.propertyTokens;
    while (true) {
        GetNextToken(token);
        // Reached for an empty text and after a closing ';', both of which are accepted.
        if (token.TokenType == StyleTokenType::End) return;
        if (token.TokenType != StyleTokenType::Identificator)
            Unexpected(token, ". Expect Identificator. since ");
        // Copies the name out of the token, because the next read overwrites it, and resets the
        // value count.
        tokens.Clear(token.text);
        GetNextToken(token);
        if (token.TokenType != StyleTokenType::ValueAssignment)
            Unexpected(token, ". Expect ValueAssignment. since ");
        // Stays true until something follows the ':', which is how an empty value or a leading
        // comma is told apart.
        bool first = true;
        bool end = false;
        while (true) {
            GetNextToken(token);
            const StyleTokenType t = token.TokenType;
            if (t == StyleTokenType::Identificator || t == StyleTokenType::Number ||
                t == StyleTokenType::Color) {
                // Splitters are not stored, so the list holds just values and postfixes: "10px,5"
                // becomes 10, "px" and 5.
                tokens.AddToken(token);
            } else if (t == StyleTokenType::PropertySplitter) {
                if (first)
                    throw std::runtime_error(
                        fmt::format("Assugment cant begin with splitter. since {}", ReadToEnd()));
            } else if (t == StyleTokenType::PropertyEnd) {
                if (first) throw std::runtime_error(fmt::format("Empty property. since {}", ReadToEnd()));
                break;
            } else if (t == StyleTokenType::End) {
                // The last property needs no ';'. It is still applied below before the function
                // returns.
                end = true;
                break;
            } else {
                Unexpected(token, ". Expect ValueAssignment. since ");
            }
            first = false;
        }
        // The lookup waits until the property has been read to its end, so a syntax error in it is
        // reported before an unknown name.
        const StylePropertyParser* parser = properties.GetParser(tokens.Property());
        if (!parser)
            throw std::runtime_error(
                fmt::format("Unknown peoperty  {} in style {}", tokens.Property(), style));
        // The parser must not call ApplyStyle: the inner call would overwrite these tokens and
        // leave the reader empty, ending this loop early.
        parser->Parse(target, tokens);
        if (end) return;
    }
}

namespace Style {

const char* StyleTokenTypeName(StyleTokenType type) {
    // Indexed by the enum's value, so the order must match StyleTokenType.
    static constexpr const char* kNames[] = {
        "Begin",      "End", "Identificator", "Number", "Color", "ValueAssignment", "PropertySplitter",
        "PropertyEnd"};
    return kNames[static_cast<int>(type)];
}

const std::string& StyleToken::AsString() const {
    if (TokenType != StyleTokenType::Identificator)
        throw std::runtime_error(
            fmt::format("Token {} cant be casted to string", StyleTokenTypeName(TokenType)));
    return text;
}

float StyleToken::AsNumber() const {
    if (TokenType != StyleTokenType::Number)
        throw std::runtime_error(
            fmt::format("Token {} cant be casted to number", StyleTokenTypeName(TokenType)));
    return number;
}

int StyleToken::AsInt() const {
    if (TokenType != StyleTokenType::Number)
        throw std::runtime_error(
            fmt::format("Token {} cant be casted to int", StyleTokenTypeName(TokenType)));
    // Rounds to the nearest whole number with halves going up: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(number + 0.5f));
}

core::Vec4 StyleToken::AsColor() const {
    if (TokenType != StyleTokenType::Color)
        throw std::runtime_error(
            fmt::format("Token {} cant be casted to color", StyleTokenTypeName(TokenType)));
    return color;
}

// The match is exact and case-sensitive. The target may be null and only selects the exception
// type; ElementException is a runtime_error too, so one handler can catch both.
UnitType UnitPostfixToType(std::string_view postfix, const Element* target) {
    if (postfix == "%") return UnitType::percent;
    if (postfix == "sh") return UnitType::screenHeight;
    if (postfix == "sw") return UnitType::screenWidth;
    if (postfix == "px") return UnitType::pixel;
    if (postfix == "pt") return UnitType::points;
    const std::string message =
        fmt::format("Unknown unit postfix '{}' expected one of [pt,px,sh,sw,%] ", postfix);
    if (target) throw ElementException(message, *target);
    throw std::runtime_error(message);
}

Unit ParseSimpleUnit(const PropertyTokens& tokens, const Element& target) {
    const std::string& name = tokens.Property();
    // The count is 0 when the text ends right after the ':'.
    if (tokens.Count() == 0 || tokens.Count() > 2)
        throw ElementException("Invalid format for peoperty " + name, target);
    if (tokens[0].TokenType != StyleTokenType::Number)
        throw ElementException(fmt::format("Unexpected first token {} expected Number in property {}",
                                           StyleTokenTypeName(tokens[0].TokenType), name),
                               target);
    if (tokens.Count() == 1) return {tokens[0].number, Metrics::defaultUnit};
    if (tokens[1].TokenType != StyleTokenType::Identificator)
        throw ElementException(fmt::format("Unexpected second token {} expected Identificator in property {}",
                                           StyleTokenTypeName(tokens[1].TokenType), name),
                               target);
    // For "22%" this returns 22 with UnitType::percent.
    return {tokens[0].number, UnitPostfixToType(tokens[1].text, &target)};
}

} // namespace Style
} // namespace Nimbra::UI
