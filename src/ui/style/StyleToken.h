#pragma once
// One token of a style text and the per-property token list the parsers read.
#include "core/List.h"
#include "core/Math.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbra::UI {
class Element;
}

namespace Nimbra::UI::Style {

enum class StyleTokenType : int {
    Begin = 0,
    End = 1,
    Identificator = 2,
    Number = 3,
    Color = 4,
    ValueAssignment = 5,
    PropertySplitter = 6,
    PropertyEnd = 7
};

const char* StyleTokenTypeName(StyleTokenType type);

struct StyleToken {
    StyleTokenType TokenType = StyleTokenType::Begin;
    std::string text;
    float number = 0.0f;
    core::Vec4 color{0.0f};

    const std::string& AsString() const;
    float AsNumber() const;
    int AsInt() const;
    core::Vec4 AsColor() const;
};

class PropertyTokens {
public:
    void Clear(std::string_view propertyName) {
        property_.assign(propertyName);
        count_ = 0;
    }
    // Reuses the token slots of earlier properties, so a warm parser allocates nothing.
    void AddToken(const StyleToken& token) {
        if (count_ == _tokens.size()) _tokens.emplace_back();
        _tokens[count_++] = token;
    }
    const std::string& Property() const { return property_; }
    size_t Count() const { return count_; }
    const StyleToken& operator[](size_t i) const {
        if (i >= count_) core::ThrowIndexOutOfRange(i, count_);
        return _tokens[i];
    }
    const StyleToken& First() const { return (*this)[0]; }
    const StyleToken& Last() const { return (*this)[count_ - 1]; }

private:
    std::string property_;
    core::List<StyleToken> _tokens;
    size_t count_ = 0;
};

// The token types a value form must have, in order, such as [Number, Identificator].
class TokensTemplate {
public:
    TokensTemplate(std::initializer_list<StyleTokenType> types)
        : _template(types) {}
    bool Check(const PropertyTokens& tokens) const {
        if (tokens.Count() != _template.size()) return false;
        for (size_t i = 0; i < _template.size(); ++i)
            if (tokens[i].TokenType != _template[i]) return false;
        return true;
    }

private:
    core::List<StyleTokenType> _template;
};

// A styling error on one element; the log entry names the element.
class ElementException : public std::runtime_error {
public:
    ElementException(const std::string& message, const Element& element)
        : std::runtime_error(message)
        , element(&element) {}
    const Element* element;
};

} // namespace Nimbra::UI::Style
