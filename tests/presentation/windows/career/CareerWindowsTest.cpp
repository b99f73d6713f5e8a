// The pilot path's track and points, the achievements window with its rank and
// stage rewards, and the gift window of the tutorials.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/AchivementStage.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/windows/career/AchivementBlocks.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/career/WayPoints.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using Careers = WindowsFixture;

// Medals earned on the first levels, four a level.
void EarnMedals(GameProgress& profile, int medals) {
    // Medal i is task i % 4 + 1 of level i / 4, so seven medals fill the first level and tasks 1
    // to 3 of the second. The count is a total from the start, not an addition: asking for 9 after
    // 7 completes the first seven again and adds two. The chapter must have enough levels, as the
    // index is not checked here.
    auto& levels = profile.Journey().Chapters().front().Levels();
    for (int i = 0; i < medals; ++i)
        levels[static_cast<size_t>(i / 4)]
            ->GetDifficultyProgress(Tarvok::Model::Difficulty::Normal)
            .CompliteTask(static_cast<TaskID>(i % 4 + 1));
}

TEST_F(Careers, ThePilotPathPlacesAPointPerMedalAndAStagePerTarget) {
    testing_support::ExpectLog sprites{core::LogLevel::Warning, "not contain sprite", 0};
    // The stage count comes first, then the last stage's target. A stage stands in place of the
    // plain point with its number, hence 20 - 3 = 17.
    EXPECT_FLOAT_EQ(PilotWayWindow::ContentHeight(3, 20), 2545.0f) << "17 points, 3 stages";
    const auto& stages = Profile().Pilot().Path().Stages();
    ASSERT_GE(stages.size(), 2u);
    // Earned before the window is built, so the first loop checks the state the points start with,
    // and the later call checks that they update.
    EarnMedals(Profile(), 7);
    auto window = UI::New<PilotWayWindow>();
    // The last stage's target sets the length of the track, which relies on the stages being in
    // ascending order.
    const int n = stages.back()->TargetMedalsCount();
    const float h = PilotWayWindow::ContentHeight(static_cast<int>(stages.size()), n);
    // The height is in layout units while the zone reports scaled ones.
    EXPECT_FLOAT_EQ(window->scrollingZone().scrollingZoneSize(), h * UI::Metrics::pointScale);

    int plain = 0, rewards = 0, lines = 0;
    // Follows sibling links, so only the zone's direct children are counted, not what is nested in
    // them.
    for (UI::Element* e = window->scrollingZone().firstChild(); e; e = e->nextElement()) {
        auto* point = dynamic_cast<WayPoint*>(e);
        if (point) {
            ++plain;
            EXPECT_EQ(point->filed(), point->number() <= 7) << point->number();
            for (const auto& stage : stages)
                EXPECT_NE(stage->TargetMedalsCount(), point->number())
                    << "a stage's count has its reward point";
        }
        if (dynamic_cast<WayRewardPoint*>(e)) ++rewards;
        if (e->name() == "_backLine") ++lines;
    }
    EXPECT_EQ(rewards, static_cast<int>(stages.size()));
    EXPECT_EQ(plain, n - rewards);
    // A started stretch gets its full pair of lines: a height of 2545 is 4.73 stretches, so 5
    // pairs, or 10 lines.
    EXPECT_EQ(lines, 2 * static_cast<int>(std::ceil(h / 538.0f))) << "a straight and a slash every 538";

    EarnMedals(Profile(), 9); // the points follow while the window is open
    for (UI::Element* e = window->scrollingZone().firstChild(); e; e = e->nextElement()) {
        auto* point = dynamic_cast<WayPoint*>(e);
        if (point) {
            EXPECT_EQ(point->filed(), point->number() <= 9);
        }
    }
    BackKey();
    EXPECT_TRUE(window->IsRemoved());
}

TEST_F(Careers, ARewardPointShowsItsStagesState) {
    testing_support::ExpectLog sprites{core::LogLevel::Warning, "not contain sprite", 0};
    PilotPathStage& stage = *Profile().Pilot().Path().Stages().front();
    // The point stands alone, without the path window, so what changes below comes from the stage
    // it was given.
    auto point = UI::New<WayRewardPoint>(stage);
    point->AppendToRoot();
    EXPECT_FALSE(point->readyGlow().bVisible());
    EXPECT_TRUE(point->notReadyLock().bVisible());
    EXPECT_TRUE(point->notReadyShadow().bVisible());
    // Exactly the target, the smallest number that should make the stage ready.
    EarnMedals(Profile(), stage.TargetMedalsCount());
    ASSERT_EQ(stage.State().Value(), PilotStageState::Ready);
    EXPECT_TRUE(point->readyGlow().bVisible());
    EXPECT_TRUE(point->richBorder().bVisible());
    EXPECT_TRUE(point->backGlow().bVisible());
    EXPECT_FALSE(point->notReadyLock().bVisible());
    // Taking needs a ready stage, which is why the state is asserted first.
    ASSERT_TRUE(Profile().Pilot().Path().TryTakeCurrentData());
    EXPECT_TRUE(point->recievedMark().bVisible());
    EXPECT_FALSE(point->readyGlow().bVisible());
    EXPECT_FALSE(point->notReadyLock().bVisible());
    // Clears whatever taking the reward has opened. The point belongs to no window, so it is
    // removed by hand afterwards.
    PopUpWindow::CloseAll();
    while (SceneOverridedWindow::ActiveWindow())
        SceneOverridedWindow::ActiveWindow()->Close();
    point->Remove();
}

TEST_F(Careers, ProgressBarsClampAndShowTheirRange) {
    auto bar = UI::New<AchivementProgressBar>(0, 0, 10);
    bar->AppendToRoot();
    struct Case {
        int progress, min, max;
        float percent;
        const char* text;
    };
    // Progress above the maximum is cut in both the bar and the text, so 15 of 10 reads 10/10.
    // Progress below the minimum empties the bar but keeps its number, 2/10. With equal bounds the
    // range is zero and the bar must show 0 rather than the result of a division by zero.
    for (const Case& c : {Case{5, 0, 10, 50.0f, "5/10"}, Case{15, 0, 10, 100.0f, "10/10"},
                          Case{2, 5, 10, 0.0f, "2/10"}, Case{3, 3, 3, 0.0f, "3/3"}}) {
        // One bar serves all the cases, so the third also shows that a full bar goes back to
        // empty.
        bar->SetProgress(c.progress, c.min, c.max, false);
        EXPECT_FLOAT_EQ(bar->FillPercent(), c.percent) << c.text;
        EXPECT_FLOAT_EQ(bar->barHolder().width().value, c.percent) << c.text;
        EXPECT_EQ(bar->progressLabel().text(), c.text);
    }
    bar->Remove();
}

TEST_F(Careers, TakingAStageGrantsItOnceAndMovesToTheNextStage) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    auto window = UI::New<AchivementsWindow>();
    const auto& achivements = Profile().Pilot().Achivements().Achivements();
    // The blocks and achievements are paired by position below, so their numbers must agree first.
    ASSERT_EQ(window->blocks().size(), achivements.size());
    // The last block needs no step after it: n blocks take n - 1 steps and one block height.
    EXPECT_FLOAT_EQ(window->achievHolder().scrollingZoneSize(),
                    (AchivementsWindow::kBlockStep * static_cast<float>(achivements.size() - 1) +
                     AchivementsWindow::kBlockHeight) *
                        UI::Metrics::pointScale);
    Run(0.8); // every plate has appeared
    for (const auto& plate : window->blocks()) {
        EXPECT_FLOAT_EQ(plate->center().value, 0.0f) << "a plate slides back into the middle";
        EXPECT_GT(plate->color().w, 0.99f);
    }
    AchivementData& first = *achivements.front();
    StageBlock* block = window->blocks().front()->currentStage();
    ASSERT_NE(block, nullptr);
    // An unfinished stage has no button at all, rather than a hidden one.
    EXPECT_EQ(block->takeRewardButton(), nullptr);
    ASSERT_NE(block->rewardLabel(), nullptr);
    EXPECT_FLOAT_EQ(block->rewardLabel()->top().value, 70.0f);

    // Completed while the window is open: one label, moved up, and a button that shows.
    first.SetProgress(first.ActiveStage().Value()->MaxValue());
    ASSERT_EQ(block->stage().CurrentState().Value(), StageState::Complited);
    ASSERT_NE(block->takeRewardButton(), nullptr);
    EXPECT_FLOAT_EQ(block->rewardLabel()->top().value, 20.0f);
    int labels = 0;
    // Removed elements are skipped, so an old label still in the tree does not count, while a
    // second live one would.
    block->SelfAndEachChildren(
        [&](UI::Element& e) { labels += e.name() == "_rewardLabel" && !e.IsRemoved(); }, true);
    EXPECT_EQ(labels, 1);
    Run(0.3);
    EXPECT_GT(block->takeRewardButton()->color().w, 0.5f) << "the button was told to appear";

    const int stars = Profile().Consumables().Stars().Value();
    const int index = first.ActiveStageIndex();
    // The position is taken once, before the taps, because the first may replace the block and its
    // button. The second tap then lands on the same spot with no frame run in between.
    const core::Vec2 take = CentreOf(*block->takeRewardButton());
    Tap(take);
    Tap(take);
    Run(0.5);
    // One step and not two: the second tap must not take the following stage as well.
    EXPECT_EQ(first.ActiveStageIndex(), index + 1);
    EXPECT_GT(Profile().Consumables().Stars().Value(), stars) << "the first stage pays stars";
    // By now the old block may be gone, so its pointer is only compared and never followed.
    EXPECT_NE(window->blocks().front()->currentStage(), block) << "the next stage has its own block";
    auto* shown = dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(shown, nullptr);
    // The reward window lies over the achievements, so the first back key uncovers them and the
    // second closes them.
    BackKey();
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), window.Get());
    BackKey();
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_EQ(Env().EscapeActionCount(), 0);
}

TEST_F(Careers, AGiftIsGrantedOnceAfterItsWindowHasGoneThenTheCallbackRuns) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    std::vector<core::Ref<Reward>> rewards{
        GoldRevardPrefab(1, ItemRarity::Rare, 30, 30, nullptr).CreateReward(),
        StarsRevardPrefab(2, ItemRarity::Common, 70, 70, nullptr).CreateReward()};
    int calls = 0;
    bool shownFirst = false;
    // The callback notes which window is active at the moment it runs. Checking after the run
    // could not tell whether the reward window opened before or after it.
    auto gift = UI::New<EventRewardWindow>(rewards, "A gift", [&] {
        ++calls;
        shownFirst = dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow()) != nullptr;
    });
    gift->AppendToRoot();
    ASSERT_EQ(gift->rewardIcons().size(), 2u);
    // Two icons sit evenly about the middle, 350 apart.
    EXPECT_FLOAT_EQ(gift->rewardIcons()[0]->center().value, -175.0f);
    EXPECT_FLOAT_EQ(gift->rewardIcons()[1]->center().value, 175.0f);
    Env().Escape(); // the back key passes it by
    Run(1.0);
    EXPECT_FALSE(gift->IsRemoved());
    EXPECT_FALSE(gift->getButton().bVisible()) << "the button comes at 2 s";
    // Brings the total to 2.3 s, past the moment the button appears.
    Run(1.3);
    // Read just before the taps, so the differences below are the gift's alone. A double grant
    // would give 60 gold instead of 30.
    const int gold = Profile().Consumables().Gold().Value();
    const int stars = Profile().Consumables().Stars().Value();
    const core::Vec2 get = CentreOf(gift->getButton());
    Tap(get);
    Tap(get);
    Run(0.5);
    // The reference held here keeps the gift readable after it has left the screen.
    EXPECT_TRUE(gift->IsRemoved());
    EXPECT_EQ(Profile().Consumables().Gold().Value(), gold + 30);
    EXPECT_EQ(Profile().Consumables().Stars().Value(), stars + 70);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shownFirst) << "the reward window opens before the callback";
    // The reward window is still open after the callback, and closing it must leave nothing
    // beneath.
    BackKey();
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);
}

} // namespace
} // namespace windows_test
