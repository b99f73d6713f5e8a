// The plain shell buttons and the pages of the menu buttons that lead nowhere: their
// press and release looks, what a tap runs, and what the pages show.
#include "presentation/kit/support/KitFixture.h"

#include "presentation/home/shell/BottomMenuButton.h"
#include "presentation/home/shell/PlaceholderSection.h"
#include "presentation/home/shell/buttons/BackButton.h"
#include "presentation/home/shell/buttons/SmallButton.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using engine::TouchPhase;
using ShellButtons = kit_test::KitFixture;

// Compares channel by channel within 0.001, so a tint that an animation has brought to its end
// need not match to the last bit. A failure names the channel that was off.
void ExpectColor(const core::Vec4& actual, const core::Vec4& expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "channel " << i;
}

TEST_F(ShellButtons, SquareButtonsFlushWhilePressedAndOnlyTheSmallOneActs) {
    // Counts the small button alone. The start button gets no action here, so a total of 1 after
    // both have been pressed also shows that its tap added nothing.
    int runs = 0;
    auto small = UI::New<SmallButton>();
    small->SetAction([&] { ++runs; }).Left(40.0f).Top(300.0f).AppendToRoot();
    auto start = UI::New<StartButton>();
    start->Left(400.0f).Top(300.0f).AppendToRoot();
    Frame();
    ExpectColor(small->color(), TintedTapButton::kReleasedColor);

    // Base pointers let both buttons go through the same press. Finger 0 serves each round, so one
    // press has to end before the next begins.
    for (TintedTapButton* button : std::initializer_list<TintedTapButton*>{small.Get(), start.Get()}) {
        const core::Vec2 at = CentreOf(*button);
        Frame({Finger(0, TouchPhase::Began, at)});
        // The colour is read only after the finger has rested for 0.2 s, and after 0.3 s once it
        // is lifted, to give the tint time to settle.
        Hold(at, 0.2);
        ExpectColor(button->color(), TintedTapButton::kPressedColor);
        Frame({Finger(0, TouchPhase::Ended, at)});
        Run(0.3);
        ExpectColor(button->color(), TintedTapButton::kReleasedColor);
    }
    EXPECT_EQ(runs, 1);
    // The small button's action is repeatable.
    Run(1.0);
    Tap(CentreOf(*small));
    Run(0.3);
    EXPECT_EQ(runs, 2);
}

TEST_F(ShellButtons, TheBackButtonTurnsYellowWhilePressedAndRunsEachAddedAction) {
    auto back = UI::New<BackButton>();
    back->Left(40.0f).Top(600.0f).AppendToRoot();
    int first = 0, second = 0;
    // SetAction adds here and does not replace: after two calls a single tap raises both counters
    // to 1.
    back->SetAction([&] { ++first; });
    back->SetAction([&] { ++second; });
    Frame();
    // An assertion that ends the test on null, since the label is dereferenced from here on.
    ASSERT_NE(back->label(), nullptr);
    EXPECT_FALSE(back->label()->text().empty());
    const core::Vec2 at = CentreOf(*back);
    Frame({Finger(0, TouchPhase::Began, at)});
    Hold(at, 0.2);
    ExpectColor(back->background().color(), BackButton::kPressedColor);
    ExpectColor(back->label()->color(), BackButton::kPressedColor);
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.3);
    // All four channels at 1 mean the background is back to its untinted look.
    ExpectColor(back->background().color(), core::Vec4(1.0f));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ShellButtons, PagesOfButtonsThatLeadNowhereNameThemselves) {
    auto ranks = UI::New<RanksSection>();
    auto online = UI::New<OnlineSection>();
    ranks->AppendToRoot();
    online->AppendToRoot();
    Frame();
    EXPECT_EQ(ranks->caption().text(), "Ranks");
    EXPECT_EQ(online->caption().text(), "Online");
    // The constructor wants a callback. An empty one will do, because this button is never tapped.
    auto button = UI::New<RanksButton>([](BottomMenuButton&) {});
    button->AppendToRoot();
    Frame();
    EXPECT_EQ(button->section(), 3);
    EXPECT_FALSE(button->lockIcon().bVisible());
}

} // namespace
} // namespace home_test
