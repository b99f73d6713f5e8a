// A battle launched from the mission window of the real application: the fuel is
// spent, the try counted, the one-battle booster used up and the loader handed on; a
// battle that cannot be built spends none of it and says so.
#include "driver/DataFolderTest.h"
#include "driver/GameDriver.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/SceneObject.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "presentation/kit/windows/MessageWindow.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "support/LinkedContent.h"
#include "support/LogGuard.h"
#include "ui/gui/GUI.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <list>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using Tarvok::Model::Difficulty;

using driver::kStartupFrames;

// Runs each test with the known content messages allowed. The tests keep their game in a local
// variable, so it is destroyed before TearDown() drops the guards, and its start and its closing
// are both covered.
struct MissionLaunch : driver::DataFolderTest {
    void SetUp() override {
        driver::DataFolderTest::SetUp();
        if (IsSkipped()) return;
        // What the running game does not read yet of the baked battle content.
        for (const char* text : {"could not be loaded as engine::Template", "unknown component type",
                                 "unknown field", "no asset", "no template", "EffectsPrefabsLibrary",
                                 "no loader is registered for type engine::Mesh"})
            knownContentFaults.emplace_back(core::LogLevel::Error, text, 0);
        knownContentFaults.emplace_back(core::LogLevel::Exception, "is broken", 0);
    }
    // Taken from the back, so that the guards end in the reverse order of their making; destroying
    // the list would not promise that order. After a skipped set-up the list is empty and nothing
    // happens.
    void TearDown() override {
        while (!knownContentFaults.empty())
            knownContentFaults.pop_back();
    }

    // A list builds each guard in place and never moves it, so the guard type need not be copyable
    // or movable.
    std::list<testing_support::ExpectLog> knownContentFaults;
};

// Gives "none" when no environment is current, so the tests can compare names without a null check
// of their own.
std::string CurrentType() {
    auto* current = Nimbra::FApplication::Environments().Current();
    return current ? current->TypeName() : "none";
}

// Follows one launch in two steps around its 0.2 s wait: at 0.2 s after the tap the fuel is spent
// but the home is still current, at 0.5 s the battle is. The game is declared first, so the
// references to its window, loader and booster are released before it is destroyed.
TEST_F(MissionLaunch, StartSpendsTheFuelCountsTheTryAndUsesTheOneBattleBooster) {
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    // The home reports ready after a second; then the loading picture fades.
    game.StepFor(2.0);
    Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
    // Pins the starting amount, so that the 4 read after the tap means exactly one was spent.
    ASSERT_EQ(state.Consumables().Fuel().Count.Value(), 5);
    auto booster = state.Items().Get(Tarvok::Progress::ItemID::Boosters_RepairKit)->BuildItem();
    state.Inventory().Storage().AddItem(booster, "test");
    state.Inventory().Fitting().GetBoosterSlot(1).SetBooster(
        core::Ref<Tarvok::Progress::ItemBooster>(static_cast<Tarvok::Progress::ItemBooster*>(booster.Get())));
    // Without this, a booster that was never fitted would pass the later check that the slot is
    // empty.
    ASSERT_NE(state.Inventory().Fitting().GetBoosterSlot(1).Item(), nullptr);

    auto& level = *state.Journey().Chapters().at(0).Levels().at(0);
    const std::string home = CurrentType();
    auto window = UI::New<SelectMissionWindow>(level);
    game.StepFor(0.5);
    ASSERT_TRUE(game.TapElement("StartButton"));
    game.StepFor(0.2);
    EXPECT_EQ(state.Consumables().Fuel().Count.Value(), 4);
    // A counted reference, so the loader can still be asked for its owner after the environment
    // has changed.
    core::Ref<LoaderWindow> loader(window->startButton()->loader());
    ASSERT_TRUE(loader);
    EXPECT_EQ(CurrentType(), home) << "the launch waits 0.2 s";
    game.StepFor(0.3);
    ASSERT_EQ(CurrentType(), "BattleEnvironment");
    EXPECT_EQ(level.GetDifficultyProgress(Difficulty::Normal).TrysCount.Value(), 1);
    EXPECT_EQ(level.GetDifficultyProgress(Difficulty::Normal).WinsCount.Value(), 0);
    EXPECT_EQ(state.Inventory().Fitting().GetBoosterSlot(1).Item(), nullptr);
    // The booster was put in the storage as well as fitted, so using it up has to clear both
    // places.
    EXPECT_TRUE(state.Inventory().Storage().Boosters().empty());
    EXPECT_EQ(loader->owner(), UI::GUI::Active()) << "the loader moved to the battle's screen";
    EXPECT_FALSE(window->IsRemoved()) << "the window waits for the battle's end";
    // The battle takes its atlases before the application closes.
    game.StepFor(2.0);
}

// The first level's file missing, or with a field of the wrong kind: either used to cost
// a fuel and leave the player on the mission window with a line in the log only.
TEST_F(MissionLaunch, ABattleThatCannotBeBuiltSpendsNothingAndSaysSo) {
    // Each case starts its own game on a copy of the content in which this one file is absent or
    // altered, then checks that fuel, tries, booster and environment are as they were before the
    // tap.
    const std::string levelFile = "data/levels/company_1_01.json";
    std::ifstream in(options.contentFolder / levelFile);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string level; // empty: no level file
        const char* logged;
    };
    std::string wrongKind = shipped;
    const std::string speed = R"("scrollSpeed":1)";
    // The search is by exact text, spacing included. If the file is written differently the test
    // stops here, before replace() is given a position that does not exist.
    ASSERT_NE(wrongKind.find(speed), std::string::npos);
    wrongKind.replace(wrongKind.find(speed), speed.size(), R"("scrollSpeed":"fast")");
    const Case cases[] = {
        {"missing", "", "Battle cannot start\nLevel 'company_1_01' has no level file"},
        {"wrong-kind", wrongKind, "Battle cannot start\ndata/levels/company_1_01: 'fast' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver::DriverOptions broken = options;
        broken.contentFolder = root / c.name / "content";
        broken.dataFolder = root / c.name / "data";
        // The file is left out of the links before the altered one is written: writing through a
        // link would change the shipped level. The stream is a temporary, so the file is closed
        // before the game starts.
        testing_support::LinkContentWithout(broken.contentFolder, levelFile);
        if (!c.level.empty()) std::ofstream(broken.contentFolder / levelFile) << c.level;
        driver::GameDriver game(broken);
        game.Step(kStartupFrames);
        game.StepFor(2.0);
        Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
        const int fuel = state.Consumables().Fuel().Count.Value();
        auto booster = state.Items().Get(Tarvok::Progress::ItemID::Boosters_RepairKit)->BuildItem();
        state.Inventory().Storage().AddItem(booster, "test");
        state.Inventory().Fitting().GetBoosterSlot(1).SetBooster(core::Ref<Tarvok::Progress::ItemBooster>(
            static_cast<Tarvok::Progress::ItemBooster*>(booster.Get())));
        auto& level = *state.Journey().Chapters().at(0).Levels().at(0);
        const std::string home = CurrentType();
        auto window = UI::New<SelectMissionWindow>(level);
        game.StepFor(0.5);
        {
            // The guards must stand before the tap and last through the wait, since the refusal
            // may be logged at any point of the launch. The second is for the missing file alone;
            // the wrong-kind level is found and fails on its content.
            testing_support::ExpectLog refused(core::LogLevel::Warning, c.logged);
            std::optional<testing_support::ExpectLog> notFound;
            if (c.level.empty()) notFound.emplace(core::LogLevel::Error, "level file not found");
            ASSERT_TRUE(game.TapElement("StartButton"));
            // Longer than the 0.5 s in which the successful launch above reaches its battle, so
            // still being at home afterwards means the launch was refused and not just late.
            game.StepFor(0.6);
        }
        EXPECT_EQ(state.Consumables().Fuel().Count.Value(), fuel);
        EXPECT_EQ(window->startButton()->loader(), nullptr);
        EXPECT_EQ(CurrentType(), home);
        EXPECT_EQ(level.GetDifficultyProgress(Difficulty::Normal).TrysCount.Value(), 0);
        EXPECT_NE(state.Inventory().Fitting().GetBoosterSlot(1).Item(), nullptr)
            << "the booster stays fitted";
        // The cast gives null both when no pop-up is open and when the open one is of another
        // kind.
        auto* message = dynamic_cast<MessageWindow*>(PopUpWindow::Current());
        ASSERT_NE(message, nullptr) << "no pop-up says why";
        EXPECT_NE(message->textLabel().text().find("No fuel was spent."), std::string::npos)
            << message->textLabel().text();
        // Closed, the mission window is there to pick another level.
        ASSERT_TRUE(game.TapElement("closeButton"));
        game.StepFor(0.5);
        EXPECT_TRUE(PopUpWindow::isSafeToOpen());
        EXPECT_FALSE(window->IsRemoved());
    }
}

// Makes the second slot's jet the main one and checks that a loader opened afterwards shows that
// jet. The loader has to be made after the change, since the test is about what it picks up when
// it opens.
TEST_F(MissionLaunch, TheLoadingPictureShowsTheMainJet) {
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    game.StepFor(2.0);
    Tarvok::Progress::Hangar& hangar = Tarvok::Progress::Game::State().Hangar();
    ASSERT_GE(hangar.Slots().size(), 2u);
    const core::Ref<Tarvok::Progress::ShipSlot> second = hangar.Slots()[1];
    hangar.OpenShip(second->Ship().Uid, "test");
    {
        // The guard is kept to this one call, so the same warning from opening the ship or from
        // the loader is not taken for it.
        testing_support::ExpectLog change(core::LogLevel::Warning, "Check it!", 1);
        hangar.SetActiveSlot(second);
    }
    auto loader = UI::New<LoaderWindow>();
    game.Step(); // the stand-in jet goes at the frame's end
    engine::SceneObject* scope = loader->scope();
    ASSERT_NE(scope, nullptr);
    engine::SceneObject* holder = scope->FindChild(LoaderWindow::kJetHolderName);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->Children().front()->Name(), second->Ship().EntityID);
    loader->Remove();
    game.Step();
}

} // namespace
