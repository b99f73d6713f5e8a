#pragma once
// Applies a style text ("bottom:0;center:0;width:100%;height:22%") to an element at
// once, property by property; a fault throws, and the properties before it stay.
// Grammar: name ':' value (',' value)* (';' name ':' ...)*, with lower-case names,
// numbers with optional unit postfixes (pt px sh sw %), and #rgb, #rgba, #rrggbb
// or #rrggbbaa colours. No blanks anywhere.
#include "ui/elements/Unit.h"
#include "ui/style/PropertyTable.h"

#include <string_view>

namespace Nimbra::UI {

class Element;

class StyleParser {
public:
    static void Init();
    static void ApplyStyle(std::string_view style, Element& target);
    static void ApplyStyle(std::string_view style, Element& target, const Style::PropertyTable& properties);
};

namespace Style {
// The unit of a postfix; throws for any other text.
UnitType UnitPostfixToType(std::string_view postfix, const Element* target);
// A number with an optional postfix; a bare number is in the default unit.
Unit ParseSimpleUnit(const PropertyTokens& tokens, const Element& target);
} // namespace Style

} // namespace Nimbra::UI
