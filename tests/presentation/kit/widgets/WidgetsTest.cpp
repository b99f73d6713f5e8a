// The selection widgets, indicators, price buttons, the check box and the fuel tank.
#include "presentation/kit/support/KitFixture.h"

#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/widgets/CheckBox.h"
#include "presentation/kit/widgets/FuelBak.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/kit/widgets/indicators/UpgradeArrow.h"
#include "presentation/kit/widgets/selection/Switcher.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::GUI::Helpers;
using engine::TouchPhase;
using Widgets = KitFixture;

TEST_F(Widgets, ButtonsShowTheirDisabledLookAndOnlyLabelButtonsRefuseTaps) {
    auto label = UI::New<LabelButton>(ButtonStyles::GreenButton, 48.0f, "GO", false);
    label->Left(50.0f).Top(300.0f).AppendToRoot();
    // The second argument chooses between an instant change and a fade. Here the disabled look is
    // complete at once: the button's own panel is fully transparent and the inactive panel stands
    // in for it.
    label->SetActive(false, false);
    label->Appear();
    Run(0.2);
    EXPECT_FLOAT_EQ(label->color().a, 0.0f);
    ASSERT_NE(label->inactivePanel(), nullptr);
    EXPECT_FLOAT_EQ(label->inactivePanel()->color().a, 1.0f);
    int labelRuns = 0;
    // The action is set after the button was disabled, and the tap must still not reach it.
    label->SetAction([&] { ++labelRuns; });
    Tap(CentreOf(*label));
    Run(0.3);
    EXPECT_EQ(labelRuns, 0);
    label->SetActive(true, true);
    Frame();
    EXPECT_NE(label->inactivePanel(), nullptr); // still fading out
    Run(0.2);
    // The inactive panel exists only while it is needed: once the fade back has ended it is gone,
    // so inactivePanel may return null and callers have to check it.
    EXPECT_EQ(label->inactivePanel(), nullptr);

    auto sprite =
        UI::New<SpriteButton>(ButtonStyles::InfoButton)->Left(50.0f).Top(800.0f).AppendToRoot().Ref();
    sprite->Appear();
    sprite->SetActive(false, false);
    // Disabling a button that is already disabled must not add a second inactive sprite, which is
    // why the children are counted by name below.
    sprite->SetActive(false, true);
    int spriteRuns = 0, inactiveChildren = 0;
    for (UI::Element* c = sprite->firstChild(); c; c = c->nextElement())
        inactiveChildren += c->name() == "Button.InactiveSprite" ? 1 : 0;
    EXPECT_EQ(inactiveChildren, 1);
    sprite->SetAction([&] { ++spriteRuns; });
    Run(0.2);
    Tap(CentreOf(*sprite));
    Run(0.3);
    // Unlike the label button, a disabled sprite button still runs its action; its inactive state
    // changes only the look.
    EXPECT_EQ(spriteRuns, 1);
}

TEST_F(Widgets, PriceButtonsShowFaintThenFullAndTheirIcons) {
    auto buy = UI::New<BuyButton>(BuyButtonIconType::coin, "", 1.0f);
    buy->AppendToRoot();
    // A new button stays at an alpha of 0.2 until Appear is called, which brings it to full.
    EXPECT_FLOAT_EQ(buy->color().a, 0.2f);
    // An empty price is drawn as a single space after the icon tag. Setting the icon type to none
    // removes the tag and leaves just that space.
    EXPECT_EQ(buy->priceLabel().text(), "<* e=icon;> ");
    ASSERT_NE(buy->priceLabel().Icon(), nullptr);
    buy->SetPrice(BuyButtonIconType::none, "");
    EXPECT_EQ(buy->priceLabel().text(), " ");
    buy->Appear();
    Run(0.2);
    EXPECT_FLOAT_EQ(buy->color().a, 1.0f);

    auto small = UI::New<BuyButtonSmall>(false, 25);
    small->AppendToRoot();
    EXPECT_EQ(small->priceLabel().text(), "<* e=icon;>25");
    const UI::AtlasSprite star = UI::Atlas::Sprite("main", "icon.star");
    // The expected width is read from the atlas, so the check keeps to the ratio of 0.7 and does
    // not depend on the sprite's size.
    EXPECT_FLOAT_EQ(small->priceLabel().Icon()->width().value, star.Width.value * 0.7f);
}

TEST_F(Widgets, TabsSwitchOnceAndHonourTheirDelay) {
    auto tabs = UI::New<TabMenu>("button.back", "button.quit", "button.rate");
    tabs->Top(100.0f).AppendToRoot();
    std::vector<int> events;
    tabs->OnMenuButtonAction.Connect([&](int i) { events.push_back(i); });
    Frame();
    // The first tab is selected from the start, so tapping it changes nothing and raises no event.
    Tap(CentreOf(tabs->GetButton(0)));
    Run(0.7);
    EXPECT_TRUE(events.empty());
    tabs->SetSwitchDelay(0.3f); // refused: not above half a second
    Tap(CentreOf(tabs->GetButton(1)));
    Run(0.7);
    Tap(CentreOf(tabs->GetButton(2)));
    Run(0.7);
    EXPECT_EQ(events, (std::vector<int>{1, 2}));
    // This delay is accepted. The next tap comes only about 0.7 s after the last switch, inside
    // the two seconds, so it is dropped: no event is raised and tab 2 stays selected.
    tabs->SetSwitchDelay(2.0f);
    Tap(CentreOf(tabs->GetButton(0)));
    Run(0.7);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(tabs->currentSelected, 2);
    // The two accessors differ past the end: GetButton throws, while the index operator returns
    // null and leaves the check to its caller.
    EXPECT_THROW(tabs->GetButton(3), std::out_of_range);
    EXPECT_EQ((*tabs)[3], nullptr);
}

TEST_F(Widgets, SwitcherMovesOnlyOnAChangeAndSideLabelsSwitchAtOnce) {
    auto switcher = UI::New<Switcher>(SwitcherState::Left);
    switcher->Top(400.0f).AppendToRoot();
    auto right = UI::New<UI::Rect>()->Size(200.0f, 200.0f).Left(800.0f).Top(1500.0f).AppendToRoot().Ref();
    switcher->BindRightAdapter(*right);
    std::vector<SwitcherState> states;
    // Binding reports the current state at once, which accounts for the first Left in the expected
    // list.
    BindWhileAlive(*switcher, switcher->State(), [&](SwitcherState s) { states.push_back(s); });
    Frame();
    // The state is read straight after the tap on the bound element, with no Run between; only the
    // dot is given time to travel.
    Tap(CentreOf(*right));
    EXPECT_EQ(switcher->state(), SwitcherState::Right);
    // Switching to the state already held must not notify, or Right would stand twice in the list.
    switcher->Switch(SwitcherState::Right);
    Run(0.2);
    EXPECT_FLOAT_EQ(switcher->dot().center().value, Switcher::kDotOffsetPoints);
    Tap(CentreOf(*switcher));
    Run(0.3);
    EXPECT_EQ(states,
              (std::vector<SwitcherState>{SwitcherState::Left, SwitcherState::Right, SwitcherState::Left}));
}

TEST_F(Widgets, VolumeTooltipShowsTheValueAndFadesAfterTheLastChange) {
    auto slider = UI::New<VolumeConfigSlider>(int16_t(0), int16_t(100), int16_t(40), 1);
    slider->Style("width:950;height:80;").AppendToRoot();
    EXPECT_FLOAT_EQ(slider->configuredValue(), 40.0f);
    Frame();
    // The new value shows the tooltip at once and restarts nothing else the test relies on. It is
    // still up 0.7 s after the change and flagged as hidden by 0.9 s. The flag falls before the
    // fade is over, so bVisible is checked only after a further 0.4 s.
    slider->SetValue(100);
    EXPECT_TRUE(slider->tooltipShown());
    EXPECT_EQ(slider->tooltipLabel().text(), "100");
    EXPECT_NEAR(slider->tooltipBack().center().value, 48.0f, 1e-4f);
    Run(0.7);
    EXPECT_TRUE(slider->tooltipShown());
    Run(0.2);
    EXPECT_FALSE(slider->tooltipShown());
    Run(0.4);
    EXPECT_FALSE(slider->tooltipBack().bVisible());
}

TEST_F(Widgets, CheckBoxTogglesAndStarsRebuild) {
    auto box = UI::New<CheckBox>(true);
    box->Top(300.0f).AppendToRoot();
    Frame();
    Tap(CentreOf(*box));
    Run(0.7);
    EXPECT_TRUE(box->isChecked());
    Tap(CentreOf(*box));
    Run(0.3);
    EXPECT_FALSE(box->isChecked());

    auto row = UI::New<TireStars>(TireStarsAlign::Right, 1.0f);
    row->AppendToRoot();
    // The second call replaces the first row of stars: the count is 1, not 4. With right
    // alignment, star 0 sits directly at the right edge.
    row->SetTireStars(3).SetTireStars(1);
    EXPECT_EQ(row->starCount(), 1);
    EXPECT_EQ(row->star(0).GetAlignH(), UI::ElementAlignH::right);
    EXPECT_FLOAT_EQ(row->star(0).right().value, 0.0f);

    auto stars = UI::New<AchivementStars>(2, 5);
    stars->AppendToRoot();
    // Stars are 63 apart around the middle one: star i lies at (i - 2) * 63, so star 4 is at 126.
    const float centres[] = {-126, -63, 0, 63, 126};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(stars->star(i).center().value, centres[i]) << i;
    EXPECT_THROW(stars->SetStar(5), std::out_of_range);
}

TEST_F(Widgets, UpgradeArrowPeaksAtAThirdOfItsPeriod) {
    auto arrow = UI::New<UpgradeArrow>(1.0f, 10.0f);
    arrow->AppendToRoot();
    // The arrow is driven by hand with a period of 1 and a height of 10. At 0.3 it stands at its
    // full height, a top of -10, and the further 0.7 completes the period and brings it back to 0.
    arrow->Update(0.3f);
    EXPECT_NEAR(arrow->arrow().top().value, -10.0f, 1e-3f);
    arrow->Update(0.7f);
    EXPECT_NEAR(arrow->arrow().top().value, 0.0f, 1e-3f);
    arrow->Hide();
    // A hidden arrow does not advance: progress stays at 1 although Update is called again.
    arrow->Update(0.3f);
    EXPECT_NEAR(arrow->progress(), 1.0f, 1e-5f);
}

// FuerState needs a player progress to be built with; this one ignores the dirty mark, so fuel
// changes have no effect outside the test.
struct NoProgress : Tarvok::Progress::IPlayerProgress {
    void MarkAsDirty() override {}
};

TEST_F(Widgets, FuelTankFollowsTheFuelUntilRemoved) {
    NoProgress progress;
    Tarvok::Progress::FuerState fuel(progress);
    fuel.Max.Set(5);
    fuel.Count.Set(2);
    auto tank = UI::New<FuelBak>(fuel);
    tank->AppendToRoot();
    ASSERT_EQ(tank->partCount(), 5);
    // The parts are 38 apart: part i has its middle at 68 - 38 * i, which gives -84 for part 4.
    const float middles[] = {68, 30, -8, -46, -84};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(tank->part(i).middle().value, middles[i]) << i;
    EXPECT_FLOAT_EQ(tank->border().height().value, 282.0f);
    // The refill timer shows only while the count is below the maximum: visible at 2 of 5, hidden
    // at 5 and also at 7, above the maximum.
    EXPECT_TRUE(tank->timerHolder().bVisible());
    EXPECT_FLOAT_EQ(tank->timerHolder().middle().value, -14.0f);
    fuel.Count.Set(5);
    EXPECT_FALSE(tank->timerHolder().bVisible());
    fuel.Count.Set(7);
    EXPECT_FALSE(tank->timerHolder().bVisible());
    tank->Remove();
    Frame();
    // The fuel outlives the removed tank and keeps changing. The tank must no longer react, so it
    // keeps its five parts although the maximum is now 3.
    fuel.Count.Set(1);
    fuel.Max.Set(3);
    EXPECT_EQ(tank->partCount(), 5);
}

} // namespace
} // namespace kit_test
