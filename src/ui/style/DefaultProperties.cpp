// The properties every element understands: sizes and offsets with units, size and
// padding shorthands, scale, depth, colour, opacity, saturation, blending and tint.
#include "ui/elements/Element.h"
#include "ui/style/StyleParser.h"

#include <fmt/format.h>

namespace Nimbra::UI::Style {

namespace {

using T = StyleTokenType;

// Ends the parse by throwing with the element attached. Being noreturn, it lets the code below a
// failed check rely on that check.
[[noreturn]] void Fail(const Element& e, const std::string& message) { throw ElementException(message, e); }

const char* Name(T t) { return StyleTokenTypeName(t); }

// One token of the given type, else the format fault (a wrong count) or
// "Unexpected token <type>" + expected (a wrong type).
const StyleToken& OneToken(Element& e, const PropertyTokens& tokens, T type, const char* expected,
                           const char* formatMessage) {
    // The count comes first, since tokens[0] must not be read from an empty list. The result
    // refers into the caller's list and lives only as long as that does.
    if (tokens.Count() != 1) Fail(e, formatMessage);
    if (tokens[0].TokenType != type)
        Fail(e, fmt::format("Unexpected token {}{}", Name(tokens[0].TokenType), expected));
    return tokens[0];
}

// Takes four forms, told apart by the token count and, for two tokens, by the type of the second:
// one number for both sides, one number with a unit for both, two numbers, or a number and a unit
// for each side.
void SizeParser(Element& e, const PropertyTokens& t) {
    const UnitType def = Metrics::defaultUnit;
    switch (t.Count()) {
    case 1:
        if (t[0].TokenType != T::Number) Fail(e, "Invalis format 'size' ");
        e.Width(Unit(t[0].number, def)).Height(Unit(t[0].number, def));
        return;
    case 2: {
        if (t[0].TokenType != T::Number)
            Fail(e, fmt::format("Unexpected first token {} expected Number in property `size` ",
                                Name(t[0].TokenType)));
        // The numbers 20 30 give width 20 and height 30 in the default unit; 20 with a unit gives
        // 20 of that unit on both sides.
        if (t[1].TokenType == T::Identificator) {
            const UnitType u = UnitPostfixToType(t[1].text, &e);
            e.Width(Unit(t[0].number, u)).Height(Unit(t[0].number, u));
        } else if (t[1].TokenType == T::Number) {
            e.Width(Unit(t[0].number, def)).Height(Unit(t[1].number, def));
        } else {
            Fail(e,
                 fmt::format(
                     "Unexpected second token {} expected one of [Number,Identificator] in property `size` ",
                     Name(t[1].TokenType)));
        }
        return;
    }
    case 4: {
        static constexpr const char* kUnexpected[] = {"Unexpected first token ", "Unexpected second token ",
                                                      "Unexpected third token ", "Unexpected forth token "};
        static constexpr T kExpected[] = {T::Number, T::Identificator, T::Number, T::Identificator};
        // All four types are checked before a setter is called, so a wrong type leaves the size as
        // it was. In this form width and height may have different units.
        for (size_t i = 0; i < 4; ++i)
            if (t[i].TokenType != kExpected[i])
                Fail(e, fmt::format("{}{} expected Number in property `size` ", kUnexpected[i],
                                    Name(t[i].TokenType)));
        e.Width(Unit(t[0].number, UnitPostfixToType(t[1].text, &e)))
            .Height(Unit(t[2].number, UnitPostfixToType(t[3].text, &e)));
        return;
    }
    default:
        Fail(e, "Invalid format Size property");
    }
}

const TokensTemplate kOneNumber{T::Number};
const TokensTemplate kNumberAndUnit{T::Number, T::Identificator};
const TokensTemplate kTwoNumbers{T::Number, T::Number};
const TokensTemplate kFourNumbers{T::Number, T::Number, T::Number, T::Number};

// Passes the sides on in the order left, top, right, bottom, while the style text names the top
// first. One unit serves all sides, and the forms with several numbers use the default one.
void PaddingParser(Element& e, const PropertyTokens& t) {
    const UnitType def = Metrics::defaultUnit;
    switch (t.Count()) {
    case 1:
        if (!kOneNumber.Check(t)) Fail(e, "Invalid format padding property 1");
        e.Padding({t[0].number, t[0].number, t[0].number, t[0].number, def});
        return;
    case 2:
        // With two tokens the type of the second decides: a unit goes with one number for all
        // sides, while 5 8 means 5 above and below and 8 at left and right.
        if (kNumberAndUnit.Check(t)) {
            const UnitType u = UnitPostfixToType(t[1].text, &e);
            // The layout measures padding in pixels, points or screen sizes only; a
            // percentage would fail every later layout pass of the element.
            if (u == UnitType::percent) Fail(e, "Unit not implement percent in property `padding`");
            e.Padding({t[0].number, t[0].number, t[0].number, t[0].number, u});
        } else if (kTwoNumbers.Check(t)) {
            // Top and bottom first, then left and right.
            e.Padding({t[1].number, t[0].number, t[1].number, t[0].number, def});
        } else {
            Fail(e, "Invalid format padding property 2");
        }
        return;
    case 4:
        // The numbers 1 2 3 4 mean top 1, right 2, bottom 3, left 4 and are passed on as 4, 1, 2,
        // 3.
        if (!kFourNumbers.Check(t)) Fail(e, "Invalid format padding property 4");
        // Top, right, bottom, left.
        e.Padding({t[3].number, t[0].number, t[1].number, t[2].number, def});
        return;
    default:
        // Three tokens end here too: there is no three-value form.
        Fail(e, fmt::format("Invalid format padding property. Tokens{}", t.Count()));
    }
}

// One number scales both axes alike, two scale x and y apart. No range is applied here, so a
// negative number goes on to SetScale; the layout takes a negative scale as mirroring.
void ScaleParser(Element& e, const PropertyTokens& t) {
    if (t.Count() == 1) {
        if (t[0].TokenType != T::Number)
            Fail(e, fmt::format("Unexpected first token {} expected Number in property `scale` ",
                                Name(t[0].TokenType)));
        e.SetScale({t[0].number, t[0].number});
        return;
    }
    if (t.Count() == 2) {
        if (t[0].TokenType != T::Number)
            Fail(e, fmt::format("Unexpected first token {} expected Number in property `scale` ",
                                Name(t[0].TokenType)));
        if (t[1].TokenType != T::Number)
            Fail(e, fmt::format("Unexpected second token {} expected Number in property `scale` ",
                                Name(t[1].TokenType)));
        e.SetScale({t[0].number, t[1].number});
        return;
    }
    Fail(e, "Invalid format Scale property");
}

void ColorParser(Element& e, const PropertyTokens& t) {
    e.SetColor(
        OneToken(e, t, T::Color, " expected Color in property 'color'", "Invalid format color property")
            .color);
}

void WidthParser(Element& e, const PropertyTokens& t) { e.Width(ParseSimpleUnit(t, e)); }
void HeightParser(Element& e, const PropertyTokens& t) { e.Height(ParseSimpleUnit(t, e)); }
// Layout has one horizontal offset and one alignment: left and center add the offset, right
// subtracts it from the parent's width, so 5 moves a right-aligned element inwards.
void LeftParser(Element& e, const PropertyTokens& t) { e.Left(ParseSimpleUnit(t, e)); }
void CenterParser(Element& e, const PropertyTokens& t) { e.Center(ParseSimpleUnit(t, e)); }
void RightParser(Element& e, const PropertyTokens& t) { e.Right(ParseSimpleUnit(t, e)); }
// The vertical three follow the same rule: top and middle add the offset, bottom subtracts it from
// the parent's height.
void TopParser(Element& e, const PropertyTokens& t) { e.Top(ParseSimpleUnit(t, e)); }
void MiddleParser(Element& e, const PropertyTokens& t) { e.Middle(ParseSimpleUnit(t, e)); }
void BottomParser(Element& e, const PropertyTokens& t) { e.Bottom(ParseSimpleUnit(t, e)); }

// The number is relative: layout adds it to the parent's depth, so 2 under a parent at 5 gives 7.
void ZIndexParser(Element& e, const PropertyTokens& t) {
    e.ZIndex(
        OneToken(e, t, T::Number, " expected Number in property 'z-index'", "Invalid format z-index property")
            .AsInt());
}

// Only normal and additive have a word here; RMode_Blending::none and dontChange cannot be chosen
// through this property, and any other word throws.
void BlendParser(Element& e, const PropertyTokens& t) {
    const std::string& mode = OneToken(e, t, T::Identificator, " expected Identificator in property 'blend'",
                                       "Invalid format 'blend' property")
                                  .text;
    if (mode == "normal") {
        e.Render_Blending(RMode_Blending::normal);
    } else if (mode == "additive") {
        e.Render_Blending(RMode_Blending::additive);
    } else {
        Fail(e, "Invalid blending " + mode + "  mode ");
    }
}

// Words are compared exactly, case included, and multiplay is spelled as in RMode_TintColor; a
// word that matches neither throws.
void TintParser(Element& e, const PropertyTokens& t) {
    const std::string& mode = OneToken(e, t, T::Identificator, " expected Identificator in property 'tint'",
                                       "Invalid format 'tint' property")
                                  .text;
    if (mode == "overlay") {
        e.Render_Tint(RMode_TintColor::overlay);
    } else if (mode == "multiplay") {
        e.Render_Tint(RMode_TintColor::multiplay);
    } else {
        Fail(e, "Invalid tint " + mode + "  mode ");
    }
}

// The number goes on as it stands, with no range applied here; opacity below does the same.
void SaturationParser(Element& e, const PropertyTokens& t) {
    e.saturation(OneToken(e, t, T::Number, " expected Number in property 'saturation'",
                          "Invalid format saturation property")
                     .number);
}

void OpacityParser(Element& e, const PropertyTokens& t) {
    e.SetOpacity(
        OneToken(e, t, T::Number, " expected Number in property 'opacity'", "Invalid format opacity property")
            .number);
}

// The order of the table is the order the properties have always been registered in.
PropertyTable BuildDefault() {
    PropertyTable table;
    // Joins each property name to its parser. The parsers above are reached only through this
    // table, so a new property needs an entry here as well as a function.
    table.AddParser({"width", WidthParser})
        .AddParser({"scale", ScaleParser})
        .AddParser({"height", HeightParser})
        .AddParser({"color", ColorParser})
        .AddParser({"z-index", ZIndexParser})
        .AddParser({"left", LeftParser})
        .AddParser({"center", CenterParser})
        .AddParser({"right", RightParser})
        .AddParser({"top", TopParser})
        .AddParser({"middle", MiddleParser})
        .AddParser({"bottom", BottomParser})
        .AddParser({"size", SizeParser})
        .AddParser({"blend", BlendParser})
        .AddParser({"tint", TintParser})
        .AddParser({"saturation", SaturationParser})
        .AddParser({"opacity", OpacityParser})
        .AddParser({"padding", PaddingParser});
    return table;
}

} // namespace

// Built on the first call and shared from then on; the language makes that build happen once even
// when several threads arrive together.
const PropertyTable& PropertyTable::Default() {
    static const PropertyTable table = BuildDefault();
    return table;
}

} // namespace Nimbra::UI::Style

namespace Nimbra::UI {
// Hands out the shared table by reference, so nothing is built per element.
const Style::PropertyTable& Element::propertyTable() const { return Style::PropertyTable::Default(); }
} // namespace Nimbra::UI
