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

constexpr float kDiv15 = 1.0f / 15.0f;
constexpr float kDiv255 = 1.0f / 255.0f;

struct CategoryTable {
    CharCategory c[256]{};
    constexpr CategoryTable() {
        for (int ch = '0'; ch <= '9'; ++ch)
            c[ch] = CharCategory::Number;
        c['.'] = c['-'] = CharCategory::Number;
        for (int ch = 'a'; ch <= 'z'; ++ch)
            c[ch] = CharCategory::Identificator;
        c['_'] = CharCategory::Identificator;
        c[':'] = c[';'] = c[','] = CharCategory::Controll;
        c['#'] = c['$'] = c['%'] = CharCategory::Special;
    }
};
constexpr CategoryTable kCategories;

CharCategory Category(char ch) { return kCategories.c[static_cast<unsigned char>(ch)]; }

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(std::string_view text)
        : text_(text) {}

    std::string_view Rest() const { return text_.substr(at_); }

    // Fills token with the next one.
    void Next(StyleToken& token) {
        token.text.clear();
        while (at_ < text_.size() && Category(text_[at_]) == CharCategory::Space)
            ++at_;
        if (at_ >= text_.size()) {
            token.TokenType = StyleTokenType::End;
            return;
        }
        const char ch = text_[at_];
        switch (Category(ch)) {
        case CharCategory::invalid:
        case CharCategory::Space:
            throw std::runtime_error(fmt::format("Invalid token in since: {}", Rest()));
        case CharCategory::Number: {
            const size_t start = at_;
            while (at_ < text_.size() && Category(text_[at_]) == CharCategory::Number)
                ++at_;
            const std::string_view digits = text_.substr(start, at_ - start);
            float v = 0.0f;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            if (ec != std::errc() || end != digits.data() + digits.size())
                throw std::runtime_error(fmt::format("Invalid number format in since: {}{}", digits, Rest()));
            token.TokenType = StyleTokenType::Number;
            token.number = v;
            return;
        }
        case CharCategory::Identificator: {
            const size_t start = at_;
            while (at_ < text_.size() && (Category(text_[at_]) == CharCategory::Identificator ||
                                          Category(text_[at_]) == CharCategory::Number))
                ++at_;
            token.TokenType = StyleTokenType::Identificator;
            token.text.assign(text_.substr(start, at_ - start));
            return;
        }
        case CharCategory::Controll:
            ++at_;
            token.TokenType = ch == ','   ? StyleTokenType::PropertySplitter
                              : ch == ':' ? StyleTokenType::ValueAssignment
                                          : StyleTokenType::PropertyEnd;
            return;
        case CharCategory::Special:
            if (ch == '$') throw std::runtime_error(fmt::format("Invalid styling frmat: {}", Rest()));
            ++at_;
            if (ch == '%') {
                token.TokenType = StyleTokenType::Identificator;
                token.text = "%";
                return;
            }
            ReadColor(token);
            return;
        }
    }

private:
    void ReadColor(StyleToken& token) {
        const size_t start = at_;
        while (at_ < text_.size() && HexValue(text_[at_]) >= 0 && at_ - start < 9)
            ++at_;
        const size_t n = at_ - start;
        const bool endOk = at_ >= text_.size() || text_[at_] == ',' || text_[at_] == ';';
        if (!endOk || (n != 3 && n != 4 && n != 6 && n != 8)) {
            at_ = start;
            throw std::runtime_error(fmt::format("Invalid color format in since: {}", Rest()));
        }
        const std::string_view d = text_.substr(start, n);
        core::Vec4 c(1.0f);
        if (n <= 4) {
            for (size_t i = 0; i < n; ++i)
                c[static_cast<int>(i)] = static_cast<float>(HexValue(d[i])) * kDiv15;
        } else {
            for (size_t i = 0; i < n / 2; ++i)
                c[static_cast<int>(i)] =
                    static_cast<float>(HexValue(d[2 * i]) * 16 + HexValue(d[2 * i + 1])) * kDiv255;
        }
        token.TokenType = StyleTokenType::Color;
        token.color = c;
    }

    std::string_view text_;
    size_t at_ = 0;
};

struct ParserState {
    PropertyTokens tokens;
    StyleToken token;
};

ParserState& State() {
    static ParserState state;
    return state;
}

[[noreturn]] void Unexpected(const StyleToken& t, const char* expect, const Reader& r) {
    throw std::runtime_error(fmt::format("Unexpected  token {}. Expect {}. since {}",
                                         StyleTokenTypeName(t.TokenType), expect, r.Rest()));
}

} // namespace

void StyleParser::Init() { (void)State(); }

void StyleParser::ApplyStyle(std::string_view style, Element& target) {
    ApplyStyle(style, target, target.propertyTable());
}

void StyleParser::ApplyStyle(std::string_view style, Element& target, const PropertyTable& properties) {
    ParserState& s = State();
    Reader reader(style);
    while (true) {
        reader.Next(s.token);
        if (s.token.TokenType == StyleTokenType::End) return;
        if (s.token.TokenType != StyleTokenType::Identificator) Unexpected(s.token, "Identificator", reader);
        s.tokens.Clear(s.token.text);
        reader.Next(s.token);
        if (s.token.TokenType != StyleTokenType::ValueAssignment)
            Unexpected(s.token, "ValueAssignment", reader);
        bool first = true;
        bool end = false;
        while (true) {
            reader.Next(s.token);
            const StyleTokenType t = s.token.TokenType;
            if (t == StyleTokenType::Identificator || t == StyleTokenType::Number ||
                t == StyleTokenType::Color) {
                s.tokens.Add() = s.token;
            } else if (t == StyleTokenType::PropertySplitter) {
                if (first)
                    throw std::runtime_error(
                        fmt::format("Assugment cant begin with splitter. since {}", reader.Rest()));
            } else if (t == StyleTokenType::PropertyEnd) {
                if (first) throw std::runtime_error(fmt::format("Empty property. since {}", reader.Rest()));
                break;
            } else if (t == StyleTokenType::End) {
                end = true;
                break;
            } else {
                Unexpected(s.token, "ValueAssignment", reader);
            }
            first = false;
        }
        const StylePropertyParser* parser = properties.GetParser(s.tokens.Property());
        if (!parser)
            throw std::runtime_error(
                fmt::format("Unknown peoperty  {} in style {}", s.tokens.Property(), style));
        parser->Parse(target, s.tokens);
        if (end) return;
    }
}

namespace Style {

const char* StyleTokenTypeName(StyleTokenType type) {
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
    return static_cast<int>(std::floor(number + 0.5f));
}

core::Vec4 StyleToken::AsColor() const {
    if (TokenType != StyleTokenType::Color)
        throw std::runtime_error(
            fmt::format("Token {} cant be casted to color", StyleTokenTypeName(TokenType)));
    return color;
}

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
    return {tokens[0].number, UnitPostfixToType(tokens[1].text, &target)};
}

} // namespace Style
} // namespace Nimbra::UI
