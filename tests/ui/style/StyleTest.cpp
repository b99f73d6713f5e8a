// The style language: value forms, units, colours, and faults that stop at their place.
#include "ui/support/UiFixture.h"

#include "support/LogGuard.h"
#include "ui/style/StyleParser.h"

namespace ui_test {
namespace {

using testing_support::ExpectLog;
using Styles = UiFixture;

TEST_F(Styles, PropertiesAndUnits) {
    const UnitType pt = UnitType::points, px = UnitType::pixel, pc = UnitType::percent;
    struct Case {
        const char* style;
        Unit width, height;
    };
    // A number without a postfix is in points, and a single size value fills both width and
    // height. A zero or negative value keeps its unit, and the last semicolon may be left out.
    const Case cases[] = {
        {"width:100%;height:100;", {100, pc}, {100, pt}},
        {"size:812,1195", {812, pt}, {1195, pt}},
        {"size:350px", {350, px}, {350, px}},
        {"size:100%", {100, pc}, {100, pc}},
        {"size:10px,20sh", {10, px}, {20, UnitType::screenHeight}},
        {"width:-2.2px;height:0sh", {-2.2f, px}, {0, UnitType::screenHeight}},
        {"width:3pt;height:4sw", {3, pt}, {4, UnitType::screenWidth}},
    };
    for (const Case& c : cases) {
        // A fresh element for each row keeps one style's values from hiding a property that the
        // next one failed to set.
        auto e = New<Rect>()->Style(c.style).Ref();
        EXPECT_EQ(e->width(), c.width) << c.style;
        EXPECT_EQ(e->height(), c.height) << c.style;
    }
    struct Pad {
        const char* style;
        StyleRect padding;
    };
    // The expected fields are not in the order of the style's values: in "0,27" the second value
    // lands in the first and third fields, the first value in the second and fourth.
    const Pad pads[] = {
        {"padding:3", {3, 3, 3, 3, pt}},
        {"padding:0,27", {27, 0, 27, 0, pt}},
        {"padding:0,70,0,70", {70, 0, 70, 0, pt}},
        {"padding:5px", {5, 5, 5, 5, px}},
    };
    for (const Pad& p : pads)
        EXPECT_EQ(New<Rect>()->Style(p.style).padding(), p.padding) << p.style;

    // Alignment is chosen by the property name, here with the value 0, and opacity lands in the
    // colour's alpha.
    auto e = New<Rect>()->Style("bottom:0;center:0;opacity:0;z-index:-2").Ref();
    EXPECT_EQ(e->GetAlignV(), ElementAlignV::bottom);
    EXPECT_EQ(e->GetAlignH(), ElementAlignH::center);
    EXPECT_EQ(e->color().a, 0.0f);
    EXPECT_EQ(e->zIndex(), -2);
    // A fractional z-index is rounded, not cut: 2.5 becomes 3.
    EXPECT_EQ(New<Rect>()->Style("z-index:2.5").zIndex(), 3);
    EXPECT_EQ(New<Rect>()->Style("scale:2,3").scale(), core::Vec2(2, 3));
}

TEST_F(Styles, ColoursAndOrder) {
    struct Case {
        const char* style;
        core::Vec4 color;
    };
    // A short form's digit counts in fifteenths, so the alpha digit 5 is 5/15 = 1/3; a pair counts
    // in 255ths. Properties apply from left to right, and a colour without alpha sets it to 1,
    // which is why the last row loses its 0.45.
    const Case cases[] = {
        {"color:#0f0", {0, 1, 0, 1}},
        {"color:#fff5", {1, 1, 1, 1.0f / 3.0f}},
        {"color:#ff0080", {1, 0, 128.0f / 255.0f, 1}},
        {"color:#00000080", {0, 0, 0, 128.0f / 255.0f}},
        {"color:#000000;opacity:0.45", {0, 0, 0, 0.45f}},
        {"opacity:0.45;color:#000000", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const core::Vec4 got = New<Rect>()->Style(c.style).color();
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.color[i], 1e-6f) << c.style;
    }
}

TEST_F(Styles, FaultsAreLoggedAndKeepWhatCameBefore) {
    struct Case {
        const char* style;
        const char* message;
        bool widthApplied;
    };
    // Rows marked true have a valid width:10 before the fault, and it must survive. In ";width:10"
    // the fault comes first, so the width after it is never reached.
    const Case cases[] = {
        {"width:10; height:5", "Invalid token in since:  height:5", true},
        {"width:10;Height:5", "Invalid token in since: Height:5", true},
        {"width:10;heigth:5", "Unknown peoperty  heigth in style width:10;heigth:5", true},
        {"width:10;color:#FFF", "Invalid color format in since: FFF", true},
        {"width:10;color:#fffff", "Invalid color format", true},
        {"width:10em", "Unknown unit postfix 'em' expected one of [pt,px,sh,sw,%] ", false},
        {"width:10;line-height:2", "Unknown peoperty  line-height", true},
        {"width:10;height:", "Invalid format for peoperty height", true},
        {"width:,10", "Assugment cant begin with splitter.", false},
        {"width:;", "Empty property.", false},
        {";width:10", "Unexpected  token PropertyEnd. Expect Identificator.", false},
        {"width:1-2", "Invalid number format in since: 1-2", false},
        {"width::1", "Unexpected  token ValueAssignment. Expect ValueAssignment.", false},
        {"width:$", "Invalid styling frmat: $", false},
        {"width:10;z-index:1,2", "Invalid format z-index property", true},
        {"width:10;blend:screen", "Invalid blending screen  mode ", true},
        {"width:10;padding:1,2,3", "Invalid format padding property. Tokens3", true},
        {"width:10;padding:5%", "Unit not implement percent in property `padding`", true},
        {"width:10;opacity:#fff", "Unexpected token Color expected Number in property 'opacity'", true},
        {"width:10;tint:1", "Unexpected token Number expected Identificator in property 'tint'", true},
        {"width:10;size:1px,a,px", "Unexpected third token Identificator expected Number in property `size` ",
         true},
    };
    for (const Case& c : cases) {
        // The guard has to exist before the style is parsed. The wording is part of the check, so
        // rewording a parser message means changing its row here too.
        ExpectLog error(core::LogLevel::Error, std::string("Style parsing error ") + c.message);
        auto e = New<Rect>()->Style(c.style).Ref();
        // Compares two truths: a row marked false fails if the width did become 10 points, not
        // only if a true row lacks it.
        EXPECT_EQ(e->width() == Unit(10, UnitType::points), c.widthApplied) << c.style;
    }
}

} // namespace
} // namespace ui_test
