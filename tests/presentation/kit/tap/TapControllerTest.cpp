// Taps through the controller: the delay, the cooldowns, cancellation, repeat mode
// and the controller outliving its removed owner.
#include "presentation/kit/support/KitFixture.h"

#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/IconButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/tap/TapController.h"
#include "support/LogGuard.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/elements/Rect.h"

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using engine::TouchPhase;
using Taps = KitFixture;

// No frame has run when this returns, so a test calls Frame once before it asks for the button's
// centre.
core::Ref<LabelButton> MakeLabelButton() {
    auto button = UI::New<LabelButton>(ButtonStyles::GreenButton, 48.0f, "GO", false);
    button->Left(100.0f).Top(400.0f).AppendToRoot();
    button->Appear();
    return button;
}

// Brackets the delay between lift and action. Run(0.13) is 8 frames, 0.133 s, with no action yet;
// Run(0.05) adds 3, and by 0.183 s it has run once.
TEST_F(Taps, ActionRunsAfterTheDelayAndTheCooldownSwallowsAQuickSecondPress) {
    auto button = MakeLabelButton();
    int runs = 0;
    button->SetAction([&] { ++runs; });
    Frame();
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    Hold(at, 0.1);
    // Fully pressed: shrunk to 94 % about the centre.
    EXPECT_EQ(button->tapController().hoverState(), HoverState::Hovered);
    EXPECT_FLOAT_EQ(button->tapController().fadeProgress(), 1.0f);
    Frame({Finger(0, TouchPhase::Ended, at)});
    EXPECT_EQ(runs, 0);
    Run(0.13);
    EXPECT_EQ(runs, 0);
    Run(0.05);
    EXPECT_EQ(runs, 1);

    // 0.5 s after the release: inside the 0.65 s cooldown, no effect and no action.
    Run(0.32);
    Frame({Finger(1, TouchPhase::Began, at)});
    EXPECT_EQ(button->tapController().hoverState(), HoverState::Idle);
    Frame({Finger(1, TouchPhase::Ended, at)});
    // Longer than the action delay, so a second press that had been accepted would show up in the
    // count.
    Run(0.3);
    EXPECT_EQ(runs, 1);
}

TEST_F(Taps, AnIconButtonFitsItsIconTintsItWhilePressedAndSwapsItWhenSwitchedOff) {
    const UI::Atlas& main = UI::Atlas::Get("main");
    auto button =
        UI::New<IconButton>(ButtonStyles::BlueButton, main["icon.shield"], main["icon.scull"], 0.01f);
    button->Left(100.0f).Top(400.0f).AppendToRoot();
    const float extra = 0.04f * UI::Metrics::kScreenPoints;
    EXPECT_FLOAT_EQ(button->width().value, button->icon().width().value + extra);
    EXPECT_FLOAT_EQ(button->height().value, button->icon().height().value + extra);
    button->Appear();
    // Gives the appearance time to finish before the icon's alpha is read.
    Run(0.2);
    EXPECT_FLOAT_EQ(button->icon().color().w, 1.0f);
    int runs = 0;
    button->SetAction([&] { ++runs; });
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    Hold(at, 0.1);
    EXPECT_NEAR(button->icon().color().x, ButtonStyles::BlueButton.pressedGeneralColor.x, 1e-3);
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.3);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(button->icon().color().x, 1.0f) << "white again once released";

    // No frame runs before the checks, so with false as the second argument the swap has to be
    // complete within the call. Switching back with true hides the inactive icon at once, but the
    // normal icon is only checked 0.2 s later.
    button->SetActive(false, false);
    EXPECT_FALSE(button->icon().bVisible());
    EXPECT_TRUE(button->inactiveIconRect().bVisible());
    EXPECT_FLOAT_EQ(button->inactiveIconRect().color().w, 1.0f);
    button->SetActive(true, true);
    EXPECT_FALSE(button->inactiveIconRect().bVisible());
    Run(0.2);
    EXPECT_TRUE(button->icon().bVisible());
    EXPECT_FLOAT_EQ(button->icon().color().w, 1.0f);
}

TEST_F(Taps, SpriteButtonTakesASecondTapAfterAQuarterSecond) {
    auto button =
        UI::New<SpriteButton>(ButtonStyles::CloseButton)->Left(50.0f).Top(50.0f).AppendToRoot().Ref();
    int runs = 0;
    button->SetAction([&] { ++runs; });
    Frame();
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Ended, at)});
    // Run(0.23) is 14 frames, so the next press comes on the 15th, 0.25 s after the lift. The
    // label button of the first test still ignores a press about half a second after its lift, so
    // the cooldown here is a shorter one.
    Run(0.23);
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.3);
    EXPECT_EQ(runs, 2);
}

TEST_F(Taps, ReleaseOutsideOrAfterADragInAListRunsNothing) {
    auto button = MakeLabelButton();
    int runs = 0;
    button->SetAction([&] { ++runs; });
    Frame();
    const core::Vec2 at = CentreOf(*button);
    // Off the control and back: the press survives and runs.
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Moved, at + core::Vec2(0, 400))});
    EXPECT_EQ(button->tapController().hoverState(), HoverState::Idle);
    Frame({Finger(0, TouchPhase::Moved, at)});
    // A finger that comes back gives Release, not the Hovered of an unbroken press, yet lifting it
    // there still runs the action.
    EXPECT_EQ(button->tapController().hoverState(), HoverState::Release);
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.2);
    EXPECT_EQ(runs, 1);
    // Outlasts the 0.65 s cooldown of the press that ran, so the next one is not swallowed by it.
    Run(0.7);
    // Released outside.
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Moved, at + core::Vec2(0, 400))});
    Frame({Finger(0, TouchPhase::Ended, at + core::Vec2(0, 400))});
    Run(0.2);
    EXPECT_EQ(runs, 1);
    // A list row: a drag cancels even when the finger lifts inside.
    button->tapController().SetDragability(false);
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Moved, at + core::Vec2(60, 0))});
    Frame({Finger(0, TouchPhase::Moved, at)});
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.2);
    EXPECT_EQ(runs, 1);
}

// SetAction drops the action added before it, so first stays 0. The true makes the new one
// single-use. Finger 1 lands while finger 0 is down and lifts a frame after it, and the two
// together still give one run.
TEST_F(Taps, SecondFingerSingleUseAndReplacedActions) {
    auto button = MakeLabelButton();
    int first = 0, second = 0;
    button->tapController().AddAction([&] { ++first; });
    button->SetAction([&] { ++second; }, true);
    Frame();
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Stationary, at), Finger(1, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Ended, at), Finger(1, TouchPhase::Stationary, at)});
    Frame({Finger(1, TouchPhase::Ended, at)});
    // Covers both the delay and the cooldown. The tap that follows therefore finds nothing to run
    // because the single-use action is gone, not because the press came too early.
    Run(0.8);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Tap(at);
    Run(0.3);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(button->tapController().hasAction());
}

// The first action sets a new single-use action while it is itself running. A controller that
// cleared its action after the call instead of before would wipe the replacement, and disarms
// would stay 0.
TEST_F(Taps, AnActionThatReplacesItselfKeepsItsReplacement) {
    auto button = MakeLabelButton();
    int equips = 0, disarms = 0;
    std::function<void()> equip;
    equip = [&] {
        ++equips;
        button->SetAction([&] { ++disarms; }, true);
    };
    button->SetAction(equip, true);
    Frame();
    Tap(CentreOf(*button));
    // Lets the first action run and its cooldown pass, so that the second tap reaches the
    // replacement.
    Run(0.8);
    Tap(CentreOf(*button));
    Run(0.3);
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(disarms, 1);
}

TEST_F(Taps, TheActionRunsAfterItsOwnerIsRemovedBetweenReleaseAndDelay) {
    auto button = MakeLabelButton();
    int runs = 0;
    button->SetAction([&] { ++runs; });
    // Observes the button's destruction without keeping it alive.
    core::Weak<LabelButton> weak(button.Get());
    Frame();
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Ended, at)});
    button->Remove();
    // With the test's own handle gone, the pending action has to survive without help from here.
    // Once it has run, the weak handle must be dead, which shows that nothing goes on holding the
    // button.
    button.Reset();
    Run(0.2);
    EXPECT_EQ(runs, 1);
    Run(0.1);
    EXPECT_TRUE(weak.Dead());
}

// The lift is the dividing line: an owner switched off or removed before it runs nothing, while in
// the test above one removed after it still gets its action.
TEST_F(Taps, OwnerRemovedOrSwitchedOffBeforeTheLiftRunsNothingAndLetsTheLookGo) {
    auto button = MakeLabelButton();
    int runs = 0;
    button->SetAction([&] { ++runs; });
    Frame();
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    // Switched off in mid-press. The lift still has to bring the hover state back to Idle, or the
    // button would keep its pressed look.
    button->tapController().Active = false;
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(button->tapController().hoverState(), HoverState::Idle);

    button->tapController().Active = true;
    Frame({Finger(0, TouchPhase::Began, at)});
    button->Remove();
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.3);
    EXPECT_EQ(runs, 0);
}

TEST_F(Taps, RepeatModeRunsWhileHeldAtShorteningIntervals) {
    auto button =
        UI::New<SpriteButton>(ButtonStyles::PlusButton)->Left(50.0f).Top(50.0f).AppendToRoot().Ref();
    std::vector<double> runs;
    // Times come from the manual clock, so the gaps depend on the frames run and not on the speed
    // of the machine.
    button->SetAction([&] { runs.push_back(clock.MonotonicSeconds()); });
    button->tapController().EnableRepeatMode();
    Frame();
    const core::Vec2 at = CentreOf(*button);
    Frame({Finger(0, TouchPhase::Began, at)});
    Frame({Finger(0, TouchPhase::Stationary, at)});
    EXPECT_EQ(runs.size(), 1u); // the frame after the press
    // The expected gaps add up to 1.3 s, so 1.4 s of holding leaves room for all seven runs.
    Hold(at, 1.4);
    const std::vector<double> gaps = {0.5, 0.3, 0.2, 0.1, 0.1, 0.1};
    // An assertion that stops the test, because the loop below indexes one run past each gap.
    ASSERT_GE(runs.size(), gaps.size() + 1);
    for (size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(runs[i + 1] - runs[i], gaps[i], kFrameSeconds * 1.01) << i;
    // Released within the cooldown of the last repeat: nothing more.
    const size_t held = runs.size();
    // A lift normally runs the action, so this checks that ending a repeat does not add one more
    // run.
    Frame({Finger(0, TouchPhase::Ended, at)});
    Run(0.3);
    EXPECT_EQ(runs.size(), held);
}

// The adapter lies well away from the button, so a tap at its centre can reach the action only
// through the binding.
TEST_F(Taps, AnEventAdapterIsTheTouchArea) {
    auto button =
        UI::New<SpriteButton>(ButtonStyles::CloseButton)->Left(50.0f).Top(50.0f).AppendToRoot().Ref();
    auto adapter = UI::New<UI::Rect>()->Left(400.0f).Top(800.0f).Size(200.0f, 200.0f).AppendToRoot().Ref();
    int runs = 0;
    button->SetAction([&] { ++runs; });
    button->BindEventAdapter(*adapter);
    Frame();
    Tap(CentreOf(*adapter));
    // Also outlasts the quarter second after which this style takes another tap, so the next one
    // is ignored for where it lands and not for when.
    Run(0.3);
    EXPECT_EQ(runs, 1);
    // The button's own area now lies outside the hit test.
    Tap(CentreOf(*button));
    Run(0.3);
    EXPECT_EQ(runs, 1);
}

// A plain Rect lacks what the controller requires of its owner. The refusal comes out of
// AddComponent itself, before any frame or touch.
TEST_F(Taps, AnOwnerWithoutTheInterfaceIsRefused) {
    auto plain = UI::New<UI::Rect>()->AppendToRoot().Ref();
    EXPECT_THROW(plain->AddComponent<TapController>(), std::logic_error);
}

} // namespace
} // namespace kit_test
