// Iconed labels, counting labels, title lines, the label fitting and characteristic lines.
#include "presentation/kit/support/KitFixture.h"

#include "domain/progress/items/Characteristic.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <functional>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI;
using namespace Tarvok::GUI::Helpers;
using Nimbra::Common::Localization;
using Labels = KitFixture;

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

// Counts the icons among the direct children only. Children marked as removed can still be linked
// in the list, so they are left out.
int IconCount(const UI::Element& e) {
    int n = 0;
    for (UI::Element* c = e.firstChild(); c; c = c->nextElement())
        n += c->name() == "icon" && !c->IsRemoved() ? 1 : 0;
    return n;
}

TEST_F(Labels, IconedTextByKeyFollowsTheLanguageAndKeepsOneIcon) {
    auto label = UI::New<IconedLabel>(UIParams::mainFont(), Pt(48));
    label->Style("width:600;height:100;").AppendToRoot();
    const UI::AtlasSprite coin = UI::Atlas::Sprite("main", "icon.coin");
    label->SetIconedText("<icon>1", coin);
    label->SetIconedTextByID("button.back", "<icon> string", coin);
    // Setting the same text again must replace the icon of the earlier calls, not add another one.
    label->SetIconedTextByID("button.back", "<icon> string", coin);
    EXPECT_EQ(IconCount(*label), 1);
    // In the pattern, "<icon>" turns into the element tag and "string" into the text found under
    // the key.
    EXPECT_EQ(label->text(), "<* e=icon;> BACK");
    Localization::ReloadLocalization("fr", "local/fr/strings/");
    // Nothing was set again: the label keeps its key and pattern and rebuilds its text when the
    // language is reloaded.
    EXPECT_EQ(label->text(), "<* e=icon;> RETOUR");
    Frame();
    // The icon sits in the line, past the left edge by a tenth of its width.
    EXPECT_GT(label->Icon()->left().value, 0.0f);
    // Removed before the reload, which must not fail over a label that is gone. The reload also
    // puts English back for later tests.
    label->Remove();
    EXPECT_NO_THROW(Localization::ReloadLocalization("en", "local/en/strings/"));
}

// An icon whose picture arrives after the text was laid out (a lazy texture) gets its
// room in the line and its place centred on it once its size is known.
TEST_F(Labels, AnIconSizedLateIsLaidOutAgain) {
    auto label = UI::New<IconedLabel>(UIParams::titleFont(), Pt(32), UI::TextAlign::center);
    label->Style("width:600;height:100;").AppendToRoot();
    // The empty sprite has no size yet, so the line is first laid out without room for the icon.
    label->SetIconedText("REWARD: <icon>10", UI::AtlasSprite{});
    Frame();
    UI::TexturedRect& icon = *label->Icon();
    const float top = icon.top().value, left = icon.left().value;
    // Plays the part of the picture arriving late; only the next Frame lays the line out again.
    icon.Size(UI::Unit(40.0f), UI::Unit(40.0f));
    Frame();
    // The icon is 40 high, so centring it moves its top up by half of that, 20.
    EXPECT_NEAR(icon.top().value, top - 20.0f, 0.5f) << "centred on the line";
    // The centred line grew by the icon's room, so its start moved left by half of it.
    EXPECT_NEAR(icon.left().value, left - 0.5f * 1.2f * 40.0f + 0.1f * 40.0f, 1.0f);
    label->Remove();
}

TEST_F(Labels, AccrualTruncatesAndRewritesOnlyOnChange) {
    auto label = UI::New<AccrualLabel>(UIParams::mainFont(), Pt(48));
    label->AppendToRoot();
    label->StartAccrual(1.0f, "+{0}", 0, 10);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        label->Update(0.25f);
        shown.push_back(label->text());
    }
    // Quarter steps from 0 to 10 give 2.5, 5, 7.5 and 10, and the fraction is cut off, not
    // rounded.
    EXPECT_EQ(shown, (std::vector<std::string>{"+2", "+5", "+7", "+10"}));
    EXPECT_FALSE(label->counting());
    // Half a second of a ten-second count from 0 to 3 still shows 0: the text stays.
    label->StartAccrual(10.0f, 0, 3);
    for (int i = 0; i < 5; ++i)
        label->Update(0.1f);
    EXPECT_EQ(label->text(), "+10");
    // A count without duration jumps to its end on the first Update, even one of zero seconds.
    // This overload takes no pattern, so the plain number is shown without the plus.
    label->StartAccrual(0.0f, 5, 9);
    label->Update(0.0f);
    EXPECT_EQ(label->text(), "9");
}

TEST_F(Labels, TitleLineJoinsLinesAndStaysHiddenUntilItsShow) {
    // In the raw string the \n is JSON's own escape, so the stored text has a real line break.
    Localization::MergeDefault(R"({"test.title":"Two\nlines"})", "test.json");
    TitleLineStyle::Init();
    auto line = UI::New<TitleLine>(TitleLineStyle::LargeGradient, "test.title", true);
    line->AppendToRoot();
    // The constructor turns the line break into a space; SetText, checked at the end, keeps it.
    EXPECT_EQ(line->titleLabel().text(), std::string(TitleLine::kBlockPrefix) + "Two lines");
    // The colour is opaque, yet the back stays transparent: its alpha is held back until
    // ShowAnimation, which also widens the line from 1 to 100.
    line->SetBackColor({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(line->titleBack().color().a, 0.0f);
    EXPECT_FLOAT_EQ(line->width().value, 1.0f);
    line->ShowAnimation();
    Run(0.5);
    EXPECT_FLOAT_EQ(line->width().value, 100.0f);
    EXPECT_FLOAT_EQ(line->titleBack().color().a, 1.0f);
    EXPECT_FLOAT_EQ(line->titleLabel().color().a, 1.0f);
    line->SetText("test.title");
    EXPECT_EQ(line->titleLabel().text(), std::string(TitleLine::kBlockPrefix) + "Two\nlines");
}

TEST_F(Labels, FittingByWidthShrinksAndGrowsWithinTheLargestSize) {
    auto label = UI::New<UI::Label>(UIParams::mainFont(), Pt(90));
    label->SetMultyline(false).SetAutosize(true, false);
    label->AppendToRoot();
    std::vector<float> predicted;
    // Set up before the text, because the fitting works when the text is rebuilt. 600 is the room
    // and 90 the largest size.
    LabelExtention::AutoRecalcSizeByWidth(*label, 600.0f, 90.0f, [&](float w) { predicted.push_back(w); });
    label->SetText("A RATHER LONG CAPTION");
    Run(0.1);
    const float size = LabelExtention::FontSizePoints(*label);
    EXPECT_LT(size, 90.0f);
    EXPECT_GT(size, UIParams::readableTextPoints);
    // The measured width is divided by the point scale to compare it with the room in points; 2
    // points are allowed over the 600.
    EXPECT_LE(label->fontParams.calculatedSize.x / UI::Metrics::pointScale, 602.0f);
    ASSERT_FALSE(predicted.empty());
    label->SetText("OK");
    Run(0.1);
    // The short text grows back to the largest size and no further.
    EXPECT_FLOAT_EQ(LabelExtention::FontSizePoints(*label), 90.0f);
}

// A readable text far too long for its room stops at the readable size, whichever way
// the label fits; one drawn smaller by design keeps shrinking to its room.
TEST_F(Labels, FittingNeverGoesBelowTheReadableSize) {
    const std::string text = "A CAPTION MUCH TOO LONG FOR THE ROOM IT HAS";
    const float floor = UIParams::readableTextPoints;
    // One way of fitting a label. The start size is also passed as the largest size, and whether
    // it lies above the readable size decides which outcome the loop expects.
    struct Case {
        const char* name;
        float startPoints;
        std::function<void(UI::Label&, float)> fit;
    };
    const Case cases[] = {
        {"by width", 60.0f,
         [](UI::Label& l, float max) { LabelExtention::AutoRecalcSizeByWidth(l, 150.0f, max); }},
        {"by width and height", 60.0f,
         [](UI::Label& l, float max) { LabelExtention::AutoRecalcSize(l, 150.0f, 30.0f, max); }},
        {"by squeezing", 60.0f,
         [](UI::Label& l, float) {
             // Squeezing is hung on the rebuild event, so it is asked again each time the text is
             // rebuilt.
             l.OnTextRebuild([](UI::Element& e, UI::Event&) {
                 LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), 0, 0.9f);
             });
         }},
        {"small by width", 30.0f,
         [](UI::Label& l, float max) { LabelExtention::AutoRecalcSizeByWidth(l, 150.0f, max); }},
        {"small by squeezing", 30.0f,
         [](UI::Label& l, float) {
             l.OnTextRebuild([](UI::Element& e, UI::Event&) {
                 LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), 0, 0.9f);
             });
         }},
    };
    for (const Case& c : cases) {
        auto label = UI::New<UI::Label>(UIParams::mainFont(), Pt(c.startPoints));
        label->SetMultyline(false).Style("width:150;height:60;");
        label->AppendToRoot();
        c.fit(*label, c.startPoints);
        label->SetText(text);
        Run(0.2);
        const float size = LabelExtention::FontSizePoints(*label);
        // A start above the floor must stop within 4 points of it. Otherwise the floor doesn't
        // hold the label, and from 30 points it must fall below 0.8 * 30 = 24.
        if (c.startPoints > floor) {
            EXPECT_GE(size + 0.01f, floor) << c.name;
            EXPECT_LT(size, floor + 4.0f) << c.name;
        } else {
            EXPECT_LT(size, 0.8f * c.startPoints) << c.name;
        }
        label->Remove();
    }
    // The one-off squeeze stops there too.
    auto label = UI::New<UI::Label>(UIParams::mainFont(), Pt(60));
    label->SetMultyline(false).Style("width:150;height:60;");
    label->AppendToRoot();
    label->SetText(text);
    // The direct squeeze below needs a text that has already been laid out and measured.
    Frame();
    LabelUtility::SqueezeLabel(*label, 0, 0.9f);
    EXPECT_GE(LabelExtention::FontSizePoints(*label) + 0.01f, floor);
    // Each step multiplies the size by 0.9, so the squeeze may stop up to one step above the
    // floor. With a floor of 36 the limit would be 40, since from 40 one more step still lands on
    // 36.
    EXPECT_LT(LabelExtention::FontSizePoints(*label), floor / 0.9f + 0.01f);
}

TEST_F(Labels, ItemColoursKeepTheirOwnValues) {
    EXPECT_EQ(UIParams::GetTierHexColor(ItemTier::tier_3), "e9ce00");
    // The hex text and the colour of a tier are separate values: e9 would be 233 / 255 = 0.9137,
    // while the colour has 224 / 255 = 0.8784. Don't derive one from the other.
    EXPECT_NEAR(UIParams::GetTierColor(ItemTier::tier_3).r, 0.8784f, 1e-4f);
    EXPECT_EQ(UIParams::GetTierHexColor(ItemTier::tier_1), "ffffff");
    EXPECT_EQ(UIParams::GetRarityBackColor(static_cast<ItemRarity>(3)), core::Vec4(1.0f));
    EXPECT_EQ(UIParams::GetRarityHexColor(ItemRarity::Rare), "00ff00");
}

// A characteristic the tables have no template for still speaks the player's language.
TEST_F(Labels, ACharacteristicWithoutATemplateIsNamedInThePlayersLanguage) {
    using Tarvok::Progress::CharacteristicID;
    const Tarvok::Progress::Characteristic_Int line(5, 5, CharacteristicID::DroneBayBasicDroneCount);
    // The test only means something while the table lacks this text, so it stops here if one is
    // added.
    ASSERT_FALSE(Localization::StringExists("characteristic.22"));
    for (const auto& [lang, start] : {std::pair{"en", "Characteristic "}, std::pair{"ru", "Характеристика "},
                                      std::pair{"fr", "Caractéristique "}}) {
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the line open.
        EXPECT_EQ(line.GetString(false, 0).rfind(start + std::string("DroneBayBasicDroneCount"), 0), 0u)
            << lang << ": " << line.GetString(false, 0);
    }
    Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace kit_test
