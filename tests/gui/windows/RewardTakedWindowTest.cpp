// The reward window: a chest opens, cards turn over one a tap, the counter of a
// crate's cards, the get button, and closing at any step with the grants kept.
#include "support/WindowsFixture.h"

#include "core/Object.h"
#include "engine/scene/SceneObject.h"
#include "gui/kit/buttons/LabelButton.h"
#include "gui/kit/labels/IconedLabel.h"
#include "gui/windows/rewards/RewardCard.h"
#include "gui/windows/rewards/RewardTakedWindow.h"
#include "gui/windows/scopes/RewardOpenScope.h"
#include "progress/economy/AmountRewards.h"
#include "progress/economy/ChestSlot.h"
#include "progress/economy/ChestsCollection.h"
#include "progress/items/ItemRegistry.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using Tarvok::Progress::Reward;
using Routine = RewardTakedWindow::Routine;
using RewardTaken = WindowsFixture;

// Plays the reward window by running time and tapping: the chest's opening leads to the first
// card, a tap on an open card starts the next, and after the last one the get button or another
// tap closes the window. Stars makes the rewards, worth 10, 11, 12 and so on, so a sum shows which
// were granted. The grants are applied by the test itself, not by the window, which only shows
// them.
std::vector<core::Ref<Reward>> Stars(int count) {
    std::vector<core::Ref<Reward>> rewards;
    for (int i = 0; i < count; ++i)
        rewards.push_back(core::Make<Tarvok::Progress::Reward_Stars>(
            9000 + i, Tarvok::Progress::ItemRarity::Rare, Tarvok::Progress::RewardType::Silver, 10 + i,
            10 + i, nullptr));
    return rewards;
}

// Wraps the profile's own crate in a counted reference instead of making a new one. The profile
// must have at least one slot, since front() on an empty list is undefined.
core::Ref<Tarvok::Progress::Chest> FirstCrate(Tarvok::Progress::GameProgress& profile) {
    return core::Ref<Tarvok::Progress::Chest>(&profile.Crates().Slots().front()->Crate());
}

TEST_F(RewardTaken, CrateCardsCountDownThenTheGetButtonCloses) {
    auto window = UI::New<RewardTakedWindow>(Stars(5), RewardSource::FromCrate(FirstCrate(Profile())));
    window->AppendToRoot();
    ASSERT_NE(window->scene(), nullptr);
    ASSERT_NE(window->chest(), nullptr) << "every crate model is shipped";
    ASSERT_NE(window->cratesLeftLabel(), nullptr);
    EXPECT_EQ(window->cratesLeftCount(), 5);
    EXPECT_EQ(window->currentRoutine(), Routine::WaitingForStart);
    EXPECT_EQ(window->zIndex(), RewardTakedWindow::kDepth);

    Run(1.5); // the chest's opening ends and starts the first card
    // The counter drops when a card starts, not when it is fully open: the first card already
    // takes it from 5 to 4.
    EXPECT_EQ(window->cratesLeftCount(), 4);
    ASSERT_NE(window->card(), nullptr);
    Run(1.5);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpened);
    // Each tap lowers the counter at once, through 3, 2, 1 and 0, and at 0 its label hides. The
    // get button is still hidden right after the last tap and shows only once that card is open.
    // The 1.6 seconds let each card finish, as a tap on a card still opening would skip it and not
    // start the next.
    for (int left = 3; left >= 0; --left) {
        TapOn(*window);
        EXPECT_EQ(window->cratesLeftCount(), left);
        EXPECT_EQ(window->cratesLeftLabel()->bVisible(), left > 0);
        EXPECT_FALSE(window->getButton().bVisible());
        Run(1.6);
    }
    EXPECT_TRUE(window->allRewardsTaked());
    EXPECT_TRUE(window->getButton().bVisible());
    Run(0.3);
    TapOn(window->getButton());
    Run(0.3);
    EXPECT_TRUE(window->IsRemoved());
}

TEST_F(RewardTaken, ATapDuringTheChestStartsAndSkipsTheFirstCardAndTheChestsEndChangesNothing) {
    auto window = UI::New<RewardTakedWindow>(Stars(2), RewardSource::Hidden());
    window->AppendToRoot();
    EXPECT_EQ(window->cratesLeftLabel(), nullptr) << "no counter without a crate";
    Run(0.1);
    // The chest is still opening here, so this one tap does two things: it starts the first card
    // and has it skipped, which is why 0.3 seconds are enough to open it.
    TapOn(*window);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpening);
    const RewardCard* first = window->card();
    ASSERT_NE(first, nullptr);
    Run(0.3); // the skip plays at once
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpened);
    Run(1.5); // the chest ends meanwhile
    EXPECT_EQ(window->card(), first) << "the chest's end starts no second card";
    TapOn(*window);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpening);
    const RewardCard* second = window->card();
    TapOn(*window); // a tap while opening only skips
    EXPECT_EQ(window->card(), second);
    Run(0.3);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpened);
    EXPECT_TRUE(window->allRewardsTaked());
    // With every reward taken, a tap anywhere on the window closes it, without the get button.
    TapOn(*window);
    Run(0.1);
    EXPECT_TRUE(window->IsRemoved());
}

TEST_F(RewardTaken, TheBackKeyAtAnyStepTakesTheSceneAndKeepsTheGrants) {
    const int stars = Profile().Consumables().Stars().Value();
    // Each wait meets the window at another point: the chest just starting, the first card just
    // started, and a second after that.
    for (double wait : {0.0, 1.5, 2.5}) {
        SCOPED_TRACE(wait);
        auto rewards = Stars(3);
        for (auto& r : rewards)
            r->Apply(Profile(), "test");
        auto window = UI::New<RewardTakedWindow>(rewards, RewardSource::Hidden());
        window->AppendToRoot();
        // A weak reference does not keep the scene alive, so the check below can see whether
        // closing the window let it go; destroyed or no longer alive both count.
        core::Weak<engine::SceneObject> scene(window->scene());
        Run(wait);
        BackKey();
        BackKey(); // a second press finds nothing of it
        Run(0.1);
        EXPECT_TRUE(window->IsRemoved());
        EXPECT_TRUE(scene.Dead() || !scene.Get()->IsAlive());
        EXPECT_EQ(Env().EscapeActionCount(), 0);
    }
    // Three rounds of 10 + 11 + 12 = 33 add 99 stars: closing early takes none back, and the
    // window adds none of its own.
    EXPECT_EQ(Profile().Consumables().Stars().Value(), stars + 3 * (10 + 11 + 12));
}

TEST_F(RewardTaken, BackKeyAndGetButtonTogetherCloseOnce) {
    auto window = UI::New<RewardTakedWindow>(Stars(1), RewardSource::Hidden());
    window->AppendToRoot();
    Run(1.5);
    TapOn(*window);
    Run(2.0);
    ASSERT_TRUE(window->getButton().bVisible());
    // The press is sent by hand, so that Escape can follow the lifting frame directly, before more
    // frames run. Both ways of closing then meet, and the window must still leave no escape action
    // behind.
    Frame({Finger(0, engine::TouchPhase::Began, CentreOf(window->getButton()))});
    Frame({Finger(0, engine::TouchPhase::Ended, CentreOf(window->getButton()))});
    Env().Escape();
    Run(0.5);
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_EQ(Env().EscapeActionCount(), 0);
}

} // namespace
} // namespace windows_test
