// The mission window: difficulty band, medal lines, lock texts and booster slots.
#include "presentation/kit/support/ProfileFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "presentation/windows/selector/ItemSelector.h"

#include <string>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using Tarvok::Model::Difficulty;
using Tarvok::Progress::DifficultyProgress;
using Tarvok::Progress::JourneyLevelProgress;
using Tarvok::Progress::TaskID;

// Opens the mission window on levels of the profile's first chapter and reads back what its parts
// show. Tests prepare a level's progress first, call Open, then drive the selector, the start
// button or the booster slots directly and compare the result with the progress objects. Level
// progress is shared between the test and the window, so a change on one side can be checked on
// the other. StartButton builds on this fixture for the tests that launch a battle or need the
// scope components.
class MissionWindow : public ProfileFixture {
protected:
    // The index counts from 0, so Level(0) is the chapter's first level. The reference leads to
    // the profile's own progress, not to a copy.
    JourneyLevelProgress& Level(int index) const {
        return *Profile().Journey().Chapters().at(0).Levels().at(static_cast<size_t>(index));
    }
    // Completes tasks 1 to 4 and then calls CheckTasks, after which the next difficulty is
    // expected to be unlocked. Tests that need single medals without that step call CompliteTask
    // themselves.
    static void WinAllMedals(DifficultyProgress& dif) {
        for (int task = 1; task <= 4; ++task)
            dif.CompliteTask(static_cast<TaskID>(task));
        dif.CheckTasks();
    }
    // The fixture keeps the window referenced, so the returned reference can still be used after
    // Close. The next Open replaces it, and references from the earlier call should not be used
    // after that.
    SelectMissionWindow& Open(JourneyLevelProgress& level) {
        window = UI::New<SelectMissionWindow>(level);
        Run(0.3);
        return *window;
    }
    // Horizontal position of the strip that carries the difficulty blocks. With Medium chosen it
    // is expected at -550, one block to the left.
    static float StripLeft(const MissionDifficultySelector& selector) {
        return selector.scrollBlock().horizontalRaw().value;
    }

    core::Ref<SelectMissionWindow> window;
};

// The selector builds blocks for three difficulties but counts just those earned. With a count of
// 1 there is nowhere to move, so neither arrows nor a hint are created.
TEST_F(MissionWindow, OneDifficultyUntilEveryNormalMedalIsWon) {
    SelectMissionWindow& w = Open(Level(0));
    MissionDifficultySelector& selector = w.difficultySelector();
    EXPECT_EQ(selector.diffCount(), 1);
    EXPECT_EQ(selector.leftButton(), nullptr);
    EXPECT_EQ(selector.rightButton(), nullptr);
    EXPECT_EQ(selector.hint(), nullptr);
    EXPECT_EQ(selector.blocks().size(), 3u) << "Nightmare is never offered here";
    EXPECT_EQ(Level(0).SelectedDifficulty.Value(), Difficulty::Normal);
    EXPECT_EQ(w.WindowsName(), "SelectMission");
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), &w);
}

TEST_F(MissionWindow, ANewDifficultyIsHintedAndTheArrowsMoveBetweenTheEarnedOnes) {
    WinAllMedals(Level(0).GetDifficultyProgress(Difficulty::Normal));
    ASSERT_TRUE(Level(0).GetDifficultyProgress(Difficulty::Medium).Unlocked.Value());
    SelectMissionWindow& w = Open(Level(0));
    MissionDifficultySelector& selector = w.difficultySelector();
    ASSERT_EQ(selector.diffCount(), 2);
    // This index counts from 1, so 2 means Medium and 3 means Hard, while blocks() is indexed from
    // 0.
    EXPECT_EQ(selector.newDiffIndex(), 2);
    ASSERT_NE(selector.hint(), nullptr);
    EXPECT_TRUE(selector.wiggling());
    Run(0.2);
    EXPECT_NE(selector.rightButton()->center().value, 330.0f) << "the right arrow wiggles";

    selector.LeftAction();
    EXPECT_EQ(Level(0).SelectedDifficulty.Value(), Difficulty::Normal) << "left of Normal does nothing";
    // The choice is written to the level inside the call, so it can be checked without running a
    // frame.
    selector.RightAction();
    EXPECT_EQ(Level(0).SelectedDifficulty.Value(), Difficulty::Medium);
    EXPECT_FALSE(selector.wiggling());
    EXPECT_NE(selector.hint(), nullptr) << "the hint stays while the window is open";
    selector.RightAction();
    EXPECT_EQ(Level(0).SelectedDifficulty.Value(), Difficulty::Medium)
        << "right of the last earned does nothing";
    // The strip needs time to slide to its new place, unlike the choice itself, so its position is
    // read after a wait.
    Run(0.3);
    EXPECT_FLOAT_EQ(StripLeft(selector), -550.0f);
    ASSERT_NE(w.startButton(), nullptr);
    EXPECT_EQ(w.startButton()->selectedDifficulty(), Difficulty::Medium);

    // The choice is the level's own: a new window opens on it, placed at once.
    w.Close();
    // Lets the closing finish before the second window on the same level is opened.
    Run(0.1);
    SelectMissionWindow& again = Open(Level(0));
    EXPECT_FLOAT_EQ(StripLeft(again.difficultySelector()), -550.0f);
    EXPECT_EQ(again.startButton()->selectedDifficulty(), Difficulty::Medium);
}

// Medals are won in order because each difficulty opens the next: Normal gives Medium and Medium
// gives Hard. Winning Hard as well shows that the count stops at 3.
TEST_F(MissionWindow, HardNeedsEveryMediumMedalAndShowsItsStarFactor) {
    WinAllMedals(Level(0).GetDifficultyProgress(Difficulty::Normal));
    WinAllMedals(Level(0).GetDifficultyProgress(Difficulty::Medium));
    WinAllMedals(Level(0).GetDifficultyProgress(Difficulty::Hard));
    SelectMissionWindow& w = Open(Level(0));
    MissionDifficultySelector& selector = w.difficultySelector();
    EXPECT_EQ(selector.diffCount(), 3) << "all Hard medals still give no Nightmare here";
    EXPECT_EQ(selector.newDiffIndex(), 3);
    // Gives "none" when the block has no child of that name or the child is not an IconedLabel, so
    // a missing label cannot be mistaken for one with an empty text.
    auto stars = [](const UI::Rect& block) {
        auto* label = dynamic_cast<Tarvok::GUI::Helpers::IconedLabel*>(block.GetChild("starsLabel"));
        return label ? label->text() : std::string("none");
    };
    EXPECT_EQ(stars(*selector.blocks()[0]), "none");
    EXPECT_EQ(stars(*selector.blocks()[1]), "none");
    EXPECT_NE(stars(*selector.blocks()[2]).find("x2"), std::string::npos);
}

TEST_F(MissionWindow, MedalLinesFollowTheChosenDifficultyOnly) {
    DifficultyProgress& normal = Level(0).GetDifficultyProgress(Difficulty::Normal);
    DifficultyProgress& medium = Level(0).GetDifficultyProgress(Difficulty::Medium);
    WinAllMedals(normal);
    medium.CompliteTask(TaskID::NoHit);
    SelectMissionWindow& w = Open(Level(0));
    // Reads the lines afresh on every call, in the order Kill70, Kill100, NoHit, AllResque. "..x."
    // therefore means that NoHit alone is won. No frame is run between a change and the next
    // reading, so the lines have to follow at once.
    auto ticks = [&] {
        std::string marks;
        for (const auto& line : w.tasksHolder().targetList())
            marks += line->isChecked() ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(ticks(), "xxxx");
    w.difficultySelector().RightAction();
    EXPECT_EQ(ticks(), "..x.");
    medium.CompliteTask(TaskID::Kill70);
    EXPECT_EQ(ticks(), "x.x.") << "a medal won while the window is open ticks at once";
    w.difficultySelector().LeftAction();
    medium.CompliteTask(TaskID::Kill100);
    EXPECT_EQ(ticks(), "xxxx") << "the medium medals are no longer followed";
}

TEST_F(MissionWindow, LockedLevelSaysWhatIsMissingAndHasNoStart) {
    // Level 2 needs level 1 completed; a level further on also needs medals.
    JourneyLevelProgress* medalsLevel = nullptr;
    // Takes the first level that asks for medals instead of a fixed number, so the test holds when
    // the chapter's levels are rearranged.
    for (const auto& level : Profile().Journey().Chapters().at(0).Levels())
        if (level->Prefab().RequiredMedals > 0) {
            medalsLevel = level.Get();
            break;
        }
    ASSERT_NE(medalsLevel, nullptr);
    SelectMissionWindow& w = Open(*medalsLevel);
    EXPECT_EQ(w.startButton(), nullptr);
    EXPECT_EQ(w.boostersBlock(), nullptr);
    ASSERT_EQ(w.lockLabels().size(), 3u);
    // The place depends on the row and not on the text: 650, 550 and 500 from the top down. When
    // one condition is met later, the second of the two remaining labels stands at 550 again.
    EXPECT_FLOAT_EQ(w.lockLabels()[0]->bottom().value, 650.0f);
    EXPECT_FLOAT_EQ(w.lockLabels()[1]->bottom().value, 550.0f);
    EXPECT_FLOAT_EQ(w.lockLabels()[2]->bottom().value, 500.0f);
    EXPECT_NE(w.lockLabels()[2]->text().find(std::to_string(medalsLevel->Prefab().RequiredMedals)),
              std::string::npos);
    w.Close();
    Run(0.1);

    // With the level before it done, only the medals are missing.
    JourneyLevelProgress* previous = medalsLevel->Previous();
    // The level must have one before it, since completing that one is what removes the first
    // condition.
    ASSERT_NE(previous, nullptr);
    Tarvok::Battle::Core::LevelProgress result;
    // Winning with a default result completes the previous level without reaching the medals
    // required. The two assertions below make sure of that, because an opened level would show no
    // lock texts.
    previous->GetDifficultyProgress(Difficulty::Normal).Win(&result);
    ASSERT_TRUE(previous->Complited.Value());
    ASSERT_FALSE(medalsLevel->Opened.Value());
    SelectMissionWindow& again = Open(*medalsLevel);
    ASSERT_EQ(again.lockLabels().size(), 2u);
    EXPECT_FLOAT_EQ(again.lockLabels()[1]->bottom().value, 550.0f);
}

} // namespace
} // namespace kit_test

namespace kit_test {
namespace {

// With the loaders the game has by the time the map is up: the start builds the battle's
// simulation before it spends anything, and the loading window shows its scene.
class StartButton : public MissionWindow {
protected:
    void SetUp() override {
        MissionWindow::SetUp();
        // A skip in the base SetUp does not end this function, so the components are registered
        // only when the fixture is ready.
        if (!IsSkipped()) Tarvok::GUI::Scopes::RegisterScopeComponents();
    }
};

TEST_F(StartButton, ShortFuelOpensOneFuelWindowAndLaunchesNothing) {
    SetFuel(0);
    SelectMissionWindow& w = Open(Level(0));
    ASSERT_NE(w.startButton(), nullptr);
    // The button shows what a start costs, not a count that reads like a level number.
    EXPECT_EQ(w.startButton()->oilLabel().text().find(" of "), std::string::npos);
    EXPECT_NE(w.startButton()->oilLabel().text().find("-1"), std::string::npos);
    // Calling the start directly avoids the delay of a tap, so the fuel window can be checked
    // without running a frame.
    w.startButton()->TryStartLevel();
    EXPECT_TRUE(FuelWindow::opened());
    auto* fuelWindow = SceneOverridedWindow::ActiveWindow();
    w.startButton()->TryStartLevel();
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), fuelWindow) << "no second fuel window";
    EXPECT_EQ(w.startButton()->loader(), nullptr);
    // A refused start must not count as a try, nor create a loader.
    EXPECT_EQ(Level(0).GetDifficultyProgress(Difficulty::Normal).TrysCount.Value(), 0);
}

TEST_F(StartButton, ATapSpendsTheFuelAndShowsTheLoader) {
    SetFuel(1);
    SelectMissionWindow& w = Open(Level(0));
    Tap(CentreOf(*w.startButton()));
    // The action runs a moment after the release, the launch 0.2 s after that.
    Run(0.25);
    // One start costs one unit, which takes the count from 1 to 0.
    EXPECT_EQ(Profile().Consumables().Fuel().Count.Value(), 0);
    ASSERT_NE(w.startButton()->loader(), nullptr);
    // The fuel window is expected at 600, so the loader has the higher index of the two.
    EXPECT_EQ(w.startButton()->loader()->zIndex(), 700);
    EXPECT_NE(w.startButton()->oilLabel().text().find("-1"), std::string::npos)
        << "the cost stays once the tank is empty";
}

TEST_F(StartButton, UnlimitedFuelStartsWithoutSpending) {
    Profile().Consumables().Fuel().AddUnlimTime(600);
    // Read after the unlimited time is granted, so that a difference at the end can come from the
    // start alone.
    const int before = Profile().Consumables().Fuel().Count.Value();
    SelectMissionWindow& w = Open(Level(0));
    w.startButton()->TryStartLevel();
    EXPECT_NE(w.startButton()->loader(), nullptr);
    EXPECT_EQ(Profile().Consumables().Fuel().Count.Value(), before);
}

TEST_F(StartButton, ABattleEndingAfterTheWindowClosedLeavesOtherWindowsAlone) {
    SelectMissionWindow& w = Open(Level(0));
    // The extra reference keeps the button alive after its window is closed, so that the end of
    // the battle can still be raised on it.
    core::Ref<StartMissionButton> button(w.startButton());
    Env().Escape();
    Run(0.1);
    ASSERT_TRUE(w.IsRemoved());
    auto other = UI::New<FuelWindow>();
    Run(0.1);
    // Counted once the fuel window is open and before the event. An equal count afterwards shows
    // that the late event left the back key's actions as they were.
    const int escapes = Env().EscapeActionCount();
    button->OnStartedFightEnded.Raise();
    Run(0.1);
    EXPECT_FALSE(other->IsRemoved());
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), other.Get());
    EXPECT_EQ(Env().EscapeActionCount(), escapes);
}

TEST_F(StartButton, BoosterSlotsFollowTheFittingAndOpenTheSelectorWithoutTheOtherSlotsKind) {
    auto& storage = Profile().Inventory().Storage();
    auto& fitting = Profile().Inventory().Fitting();
    // Builds an item from its registry entry and puts it into the storage. The cast is unchecked,
    // so the helper may be called with booster IDs only.
    auto add = [&](Tarvok::Progress::ItemID id) {
        auto item = Profile().Items().Get(id)->BuildItem();
        storage.AddItem(item, "test");
        return core::Ref<Tarvok::Progress::ItemBooster>(
            static_cast<Tarvok::Progress::ItemBooster*>(item.Get()));
    };
    auto kit = add(Tarvok::Progress::ItemID::Boosters_RepairKit);
    add(Tarvok::Progress::ItemID::Boosters_AddEngine);
    // Fitting slots count from 1, and number 1 is the one that slot1() shows. It is filled before
    // the window opens, so the slot has to pick it up while being built.
    fitting.GetBoosterSlot(1).SetBooster(kit);
    SelectMissionWindow& w = Open(Level(0));
    ASSERT_NE(w.boostersBlock(), nullptr);
    SelectBoosterSlot& first = w.boostersBlock()->slot1();
    SelectBoosterSlot& second = w.boostersBlock()->slot2();
    EXPECT_EQ(first.selectedItem(), kit.Get());
    EXPECT_FALSE(first.slotEmpty().bVisible());
    EXPECT_EQ(second.selectedItem(), nullptr);
    EXPECT_TRUE(second.slotEmpty().bVisible());

    second.TapAction();
    Run(0.3);
    // Searches the GUI tree by type and passes over a selector that is already removed.
    auto* selector = dynamic_cast<ItemSelector*>(Gui().RootNode().GetChild(
        [](UI::Element& e) { return dynamic_cast<ItemSelector*>(&e) && !e.IsRemoved(); }, true));
    ASSERT_NE(selector, nullptr);
    // The storage holds two boosters. The repair kit sits in the first slot, which leaves the
    // engine booster as the one choice for the second.
    ASSERT_EQ(selector->Items().size(), 1u) << "the repair kit in the other slot is left out";
    selector->Close();
    Run(0.1);

    // Emptied elsewhere, the slot shows so at once.
    fitting.GetBoosterSlot(1).SetBooster(nullptr);
    EXPECT_EQ(first.selectedItem(), nullptr);
    EXPECT_TRUE(first.slotEmpty().bVisible());
}

TEST_F(StartButton, MedalsOfAFinishedBattle) {
    struct Case {
        int spawned, destroyed;
        bool hit;
        int agentsSpawned, agentsSaved;
        const char* medals; // Kill70, Kill100, NoHit, AllResque
    };
    // The cases mark the limits. 7 of 10 destroyed is exactly 70% and earns Kill70, 6 of 10 does
    // not, and 5 of 7 is about 71% and does. With nothing spawned both kill medals and AllResque
    // are given. Saving 2 agents where 1 was spawned still counts as all saved.
    const Case cases[] = {
        {10, 7, true, 2, 1, "x..."}, {10, 6, true, 2, 1, "...."}, {10, 10, false, 3, 3, "xxxx"},
        {0, 0, true, 0, 0, "xx.x"},  {7, 5, true, 1, 2, "x..x"},
    };
    // Medals stay with a level, so every case takes a level of its own, Level(0) to Level(4). The
    // chapter must have at least as many levels as there are cases.
    int level = 0;
    for (const Case& c : cases) {
        DifficultyProgress& dif = Level(level++).GetDifficultyProgress(Difficulty::Normal);
        Tarvok::Battle::Core::LevelProgress result;
        result.SpawnedEnemyCount = c.spawned;
        result.DestroyedEnemyCount = c.destroyed;
        result.Hited = c.hit;
        result.AgentsSpawned = c.agentsSpawned;
        result.AgentsSaved = c.agentsSaved;
        // The check is static and works on the result and the progress alone, so no window or
        // button is opened.
        StartMissionButton::CheckTasks(result, dif);
        std::string medals;
        for (int task = 1; task <= 4; ++task)
            medals += dif.Task(static_cast<TaskID>(task)) ? 'x' : '.';
        EXPECT_EQ(medals, c.medals) << c.spawned << " spawned, " << c.destroyed << " destroyed";
    }
    // A medal once won stays won when a later battle misses it.
    DifficultyProgress& dif = Level(0).GetDifficultyProgress(Difficulty::Normal);
    Tarvok::Battle::Core::LevelProgress hit;
    hit.Hited = true;
    // Level(0) earned Kill70 in the first case with 7 of 10. This result has 5 spawned and leaves
    // the destroyed count at its default.
    hit.SpawnedEnemyCount = 5;
    StartMissionButton::CheckTasks(hit, dif);
    EXPECT_TRUE(dif.Task(TaskID::Kill70));
}

} // namespace
} // namespace kit_test
