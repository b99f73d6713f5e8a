// The whole road by real taps over the real application on an empty data folder:
// the map's first level, its mission window, START, a battle flown to its end by the
// test pilot's steering, the result screens and the way home; then a restart on the
// same folder that still shows what the battle earned. A quit from the pause window
// takes the losing way home.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"
#include "tools/content/TestPilot.h"

#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/BaseGuiController.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shell/screens/ScreenManager.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "presentation/windows/mission/select/StartMissionButton.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <list>

namespace {

namespace Home = Tarvok::Emvironments;
using Tarvok::Battle::Core::LevelState;
using Tarvok::Model::Difficulty;
using Tarvok::Progress::Game;

using driver::kStartupFrames;
// Level 1 takes the pilot two to four minutes.
constexpr double kFlightLimit = 320.0;

Tarvok::Progress::GameProgress& State() { return Game::State(); }
Tarvok::Progress::JourneyLevelProgress& FirstLevel() {
    return *State().Journey().Chapters().at(0).Levels().at(0);
}
Tarvok::Progress::DifficultyProgress& FirstNormal() {
    return FirstLevel().GetDifficultyProgress(Difficulty::Normal);
}

Nimbra::Environments::Environment* Current() { return Nimbra::FApplication::Environments().Current(); }
Home::BaseEnvironment* HomeEnvironment() { return dynamic_cast<Home::BaseEnvironment*>(Current()); }
Home::BattleEnvironment* Battle() { return dynamic_cast<Home::BattleEnvironment*>(Current()); }

Home::Base::MapSection* Map() {
    Home::BaseEnvironment* home = HomeEnvironment();
    if (!home) return nullptr;
    auto* screen = dynamic_cast<Home::Base::HomeScreen*>(home->BaseGUI().screenManager().CurrentScreen());
    return screen ? dynamic_cast<Home::Base::MapSection*>(&screen->page(Home::Base::HomeScreen::Map))
                  : nullptr;
}

// The active stage's progress of the achievement with this id.
int Achievement(std::string_view id) {
    for (const auto& achievement : State().Pilot().Achivements().Achivements())
        if (achievement->ID() == id) return achievement->Progress();
    ADD_FAILURE() << "no achievement " << id;
    return -1;
}

// The top bar's star count as the home shows it.
Nimbra::UI::Label* StarsCounter() {
    Nimbra::UI::Element* block = driver::FindShownElement("StarsBlock");
    for (auto* child = block ? block->firstChild() : nullptr; child; child = child->nextElement())
        if (child->name() == "CountLabel") return dynamic_cast<Nimbra::UI::Label*>(child);
    return nullptr;
}

struct Road : driver::DataFolderTest {
    std::unique_ptr<driver::GameDriver> game;
    std::list<testing_support::ExpectLog> knownContentFaults;

    void SetUp() override {
        driver::DataFolderTest::SetUp();
        if (IsSkipped()) return;
        // What the running game does not read yet of the baked battle content.
        for (const char* text : {"could not be loaded as engine::Template", "unknown component type",
                                 "unknown field", "no asset", "no template", "EffectsPrefabsLibrary",
                                 "no loader is registered for type engine::Mesh"})
            knownContentFaults.emplace_back(core::LogLevel::Error, text, 0);
        knownContentFaults.emplace_back(core::LogLevel::Exception, "is broken", 0);
        // Said on purpose: the home's timers wait while a battle runs, and the glyph
        // texture grows when a screen first needs more room.
        for (const char* text : {"  -- Pause", "  -- Resume", "Needgrow texture"})
            knownContentFaults.emplace_back(core::LogLevel::Warning, text, 0);
    }
    void TearDown() override {
        game.reset();
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch({});
        while (!knownContentFaults.empty())
            knownContentFaults.pop_back();
    }

    // Boots the application on the test's folder and waits out the loading picture.
    // A first start that goes into the tutorial battle is flown and won on the way.
    void Boot() {
        game.reset();
        game = std::make_unique<driver::GameDriver>(options);
        game->Step(kStartupFrames);
        // The battle's step clock runs on the driver's clock, as it runs on the device's.
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch([clock = &game->Clock()] {
            return static_cast<int64_t>(clock->MonotonicSeconds() * 1000.0 + 0.5);
        });
        if (game->StepUntil([] { return Battle() != nullptr; }, 0.5)) {
            ASSERT_TRUE(game->StepUntil([] { return Battle()->Started(); }, 3.0));
            ASSERT_EQ(FlyToEnd(), LevelState::Ended);
            CollectTheWin();
        }
        ASSERT_TRUE(game->StepUntil([] { return Map() != nullptr; }, 10.0)) << "no home after start-up";
        // The home reports ready after a second; then the loading picture fades.
        game->StepFor(2.0);
        // Gift windows and guides of the first minutes would cover the map; this road
        // is the one a player takes once past them.
        for (auto flag :
             {Tarvok::Progress::TutorialFlags::FirstStart, Tarvok::Progress::TutorialFlags::FirstFail,
              Tarvok::Progress::TutorialFlags::EquipmentInstall, Tarvok::Progress::TutorialFlags::CrateOpened,
              Tarvok::Progress::TutorialFlags::SecondFail, Tarvok::Progress::TutorialFlags::EquipmentUpgrade})
            State().Features().Flags().SetFlag(flag);
    }

    // The first level's icon, where the map camera shows it on the screen.
    void TapFirstIcon() {
        Home::Base::MapSection* map = Map();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->mapGO() && map->mapGO()->ActiveInHierarchy()) << "the map page is not shown";
        Home::Base::MapScopeDescripter* scope = map->scope();
        ASSERT_NE(scope, nullptr);
        ASSERT_FALSE(scope->icons().empty());
        Home::Base::MapIconDescripter* icon = scope->icons().front().Get();
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->Level(), &FirstLevel());
        const core::Vec3 v = scope->camera()->WorldToViewport(icon->Owner().Position());
        ASSERT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f) << "icon off screen";
        // Viewport and touches both run up from the bottom left.
        game->Tap(
            {v.x * float(Nimbra::UI::CameraGUI::width()), v.y * float(Nimbra::UI::CameraGUI::height())});
        ASSERT_TRUE(game->StepUntil([] { return driver::FindShownElement("StartButton") != nullptr; }, 1.0))
            << "the tap opened no mission window";
        // The window's entrance.
        game->StepFor(0.5);
    }

    // START, then the battle's scene and the first touch that sets the jet going.
    void Launch() {
        auto* window = dynamic_cast<Tarvok::GUI::Components::SelectMissionWindow*>(
            Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(game->TapElement("StartButton"));
        ASSERT_TRUE(game->StepUntil([] { return Battle() && Battle()->Started(); }, 5.0))
            << "no battle started";
        Home::BattleEnvironment& battle = *Battle();
        ASSERT_TRUE(game->StepUntil(
            [&] { return battle.LevelFront()->State().Value() == LevelState::WaitPlayers; }, 3.0));
        // The loading picture covers the battle for its minimum time.
        core::Ref<Tarvok::GUI::Components::LoaderWindow> loader(window->startButton()->loader());
        ASSERT_TRUE(loader);
        ASSERT_TRUE(game->StepUntil([&] { return loader->IsRemoved(); }, 8.0)) << "the loader stayed";
        game->StepFor(0.3);
        game->Tap({Nimbra::UI::CameraGUI::width() * 0.5f, Nimbra::UI::CameraGUI::height() * 0.3f});
        ASSERT_TRUE(game->StepUntil(
            [&] { return battle.LevelFront()->State().Value() == LevelState::Process; }, 2.0));
    }

    // The test pilot steers the jet as a finger in direct mode would, and declines a
    // second chance, until the level ends either way.
    LevelState FlyToEnd() {
        Home::BattleEnvironment* battle = Battle();
        if (!battle || !battle->LevelFront()) return LevelState::WaitPlayers;
        core::Ref<Home::BattleEnvironment> keep(battle);
        tools_test::TestPilot pilot;
        auto state = [&] { return battle->LevelFront()->State().Value(); };
        if (state() == LevelState::WaitPlayers) {
            game->Tap({Nimbra::UI::CameraGUI::width() * 0.5f, Nimbra::UI::CameraGUI::height() * 0.3f});
            game->Step(5);
        }
        for (double t = 0.0; t < kFlightLimit; t += 1.0 / 60.0) {
            const LevelState now = state();
            if (now == LevelState::Ended || now == LevelState::Failed) break;
            Tarvok::Battle::Core::PlayerControll& input = battle->LevelFront()->Connection().Controll;
            if (now == LevelState::WaitAdv)
                input.PlayerChoice = static_cast<uint8_t>(Tarvok::Battle::Core::PlayerChoiceValue::noChoice);
            else if (now == LevelState::Process) {
                input.sCotrollType = Tarvok::Battle::Core::ControllType::Direct;
                pilot.Steer(*battle->LevelBack(), input);
            }
            game->Step();
        }
        return state();
    }

    // The rewards page's OK, the results page's OK once it takes taps, and the way home.
    void CollectTheWin() {
        core::Ref<Home::BattleEnvironment> battle(Battle());
        ASSERT_TRUE(battle);
        ASSERT_TRUE(game->StepUntil([] { return driver::FindShownElement("_buttonGet") != nullptr; }, 4.0));
        game->StepFor(1.2);
        ASSERT_TRUE(game->TapElement("_buttonGet"));
        // The stars count up, the booster steps and the doubling button come in turn.
        game->StepFor(6.5);
        ASSERT_TRUE(game->TapElement("_buttonExit"));
        ASSERT_TRUE(game->StepUntil([&] { return battle->Removed; }, 8.0)) << "the battle was not popped";
        game->StepFor(0.5);
    }

    // Three seconds of flight, then PAUSE, QUIT and its confirmation, the lost
    // battle's close and the way home.
    void QuitThroughPause() {
        core::Ref<Home::BattleEnvironment> battle(Battle());
        ASSERT_TRUE(battle);
        game->StepFor(3.0);
        ASSERT_TRUE(game->TapElement("PauseButton"));
        ASSERT_TRUE(game->StepUntil([] { return driver::FindShownElement("_quitButton") != nullptr; }, 1.0));
        game->StepFor(0.4);
        ASSERT_TRUE(game->TapElement("_quitButton"));
        ASSERT_TRUE(
            game->StepUntil([] { return driver::FindShownElement("_confirmButton") != nullptr; }, 1.0));
        game->StepFor(0.4);
        ASSERT_TRUE(game->TapElement("_confirmButton"));
        ASSERT_TRUE(game->StepUntil(
            [&] {
                return battle->LevelFront() == nullptr ||
                       battle->LevelFront()->State().Value() == LevelState::Failed;
            },
            2.0));
        ASSERT_TRUE(
            game->StepUntil([] { return driver::FindShownElement("_buttonClose") != nullptr; }, 10.0));
        game->StepFor(0.3);
        ASSERT_TRUE(game->TapElement("_buttonClose"));
        ASSERT_TRUE(game->StepUntil([&] { return battle->Removed; }, 8.0)) << "the battle was not popped";
        game->StepFor(0.5);
        ASSERT_NE(Map(), nullptr) << "the way home";
    }
};

TEST_F(Road, FromAnEmptyFolderToAWonFirstLevelAndBackAfterARestart) {
    Boot();
    if (HasFatalFailure()) return;
    const int stars = State().Consumables().Stars().Value();
    const int fuel = State().Consumables().Fuel().Count.Value();
    const int wins = FirstNormal().WinsCount.Value();
    const int planes = Achievement("ClearSky");
    const int ground = Achievement("ScorchedEarth");
    const int agents = Achievement("SaveAgents");
    TapFirstIcon();
    if (HasFatalFailure()) return;
    Launch();
    if (HasFatalFailure()) return;
    EXPECT_EQ(State().Consumables().Fuel().Count.Value(), fuel - 1);
    ASSERT_EQ(FlyToEnd(), LevelState::Ended) << "the pilot did not win the first level";
    const int collected = Battle()->LevelBack()->PlayerProgress->StarsCollected;
    EXPECT_GT(collected, 0);
    // What was shot down and rescued on the way counts towards the achievements.
    EXPECT_GT(Achievement("ClearSky"), planes);
    EXPECT_GT(Achievement("ScorchedEarth"), ground);
    EXPECT_EQ(Achievement("SaveAgents"), agents + Battle()->LevelBack()->PlayerProgress->AgentsSaved);
    const int planesAfter = Achievement("ClearSky");
    CollectTheWin();
    if (HasFatalFailure()) return;

    ASSERT_NE(Map(), nullptr) << "the way home";
    EXPECT_EQ(Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(), nullptr)
        << "the mission window went with the battle";
    const int earned = State().Consumables().Stars().Value() - stars;
    EXPECT_GE(earned, collected);
    EXPECT_EQ(FirstNormal().WinsCount.Value(), wins + 1);
    EXPECT_TRUE(FirstNormal().Complited.Value());
    const int medals = FirstNormal().Medals();
    EXPECT_TRUE(State().Journey().Chapters().at(0).Levels().at(1)->Opened.Value()) << "the next level opens";

    // A restart on the same folder keeps it all, and the home shows it.
    Boot();
    if (HasFatalFailure()) return;
    EXPECT_EQ(State().Consumables().Stars().Value(), stars + earned);
    EXPECT_EQ(FirstNormal().WinsCount.Value(), wins + 1);
    EXPECT_EQ(FirstNormal().Medals(), medals);
    EXPECT_EQ(Achievement("ClearSky"), planesAfter) << "the counters are saved";
    Nimbra::UI::Label* counter = StarsCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), std::to_string(stars + earned));
    Home::Base::MapIconDescripter& icon = *Map()->scope()->icons().front().Get();
    for (int task = 1; task <= Tarvok::Progress::DifficultyProgress::kTasks; ++task)
        EXPECT_EQ(icon.Owner().Find(fmt::format("Medals/row0/task{}/full", task - 1))->ActiveSelf(),
                  FirstNormal().Task(static_cast<Tarvok::Progress::TaskID>(task)))
            << "medal " << task;
}

TEST_F(Road, AQuitFromThePauseWindowLosesTheBattleAndGoesHome) {
    Boot();
    if (HasFatalFailure()) return;
    const int tries = FirstNormal().TrysCount.Value();
    const int wins = FirstNormal().WinsCount.Value();
    TapFirstIcon();
    if (HasFatalFailure()) return;
    Launch();
    if (HasFatalFailure()) return;
    QuitThroughPause();
    if (HasFatalFailure()) return;
    EXPECT_EQ(FirstNormal().TrysCount.Value(), tries + 1);
    EXPECT_EQ(FirstNormal().WinsCount.Value(), wins);
    EXPECT_FALSE(State().Journey().Chapters().at(0).Levels().at(1)->Opened.Value());
    // Three seconds of flight reach no agent: the rescue medal waits.
    EXPECT_FALSE(FirstNormal().Task(Tarvok::Progress::TaskID::AllResque));
}

// The pop-ups on screen now, the framed ones and the bare alike.
int OpenPopUps() {
    int count = 0;
    std::function<void(Nimbra::UI::Element&)> walk = [&](Nimbra::UI::Element& element) {
        if (element.IsRemoved() || !element.realVisible()) return;
        if (dynamic_cast<Tarvok::GUI::Components::PopUpWindow*>(&element)) ++count;
        for (Nimbra::UI::Element* child = element.firstChild(); child; child = child->nextElement())
            walk(*child);
    };
    if (Nimbra::UI::GUI* gui = Nimbra::UI::GUI::Active()) walk(gui->RootNode());
    return count;
}

// Every shipped offer is sold for money alone. A returning player who holds them all,
// each still new and waiting for its first showing, meets none of them by itself: not
// at the start, not back from a battle, and not when short of gold on the shop's
// uranium, where one tap opens the plain not-enough-gold pop-up, once. The shop keeps
// them, marked not for sale.
TEST_F(Road, AReturningPlayerMeetsNoPopUpOfAnOfferSoldOnlyForMoney) {
    namespace Windows = Tarvok::GUI::Components;
    Boot();
    if (HasFatalFailure()) return;
    {
        Tarvok::Progress::OffersSection& offers = State().Store().OffersSection();
        for (const auto& prefab : offers.Prefabs().Offers()) {
            if (!offers.GetOfferByPrefab(*prefab)) offers.Fire(*prefab);
            ASSERT_FALSE(offers.GetOfferByPrefab(*prefab)->CanBeTaken()) << prefab->Name();
        }
        State().Consumables().ReduceGold(State().Consumables().Gold().Value(), "test");
        game->StepFor(1.5); // the clock's tick saves
    }
    Boot();
    if (HasFatalFailure()) return;
    Tarvok::Progress::OffersSection& offers = State().Store().OffersSection();
    ASSERT_EQ(offers.Offers().size(), offers.Prefabs().Offers().size()) << "the offers were saved";
    for (const auto& offer : offers.Offers())
        EXPECT_TRUE(offer->IsNew().Value() && offer->NeedForcedShow()) << offer->Name();
    game->StepFor(2.0);
    EXPECT_EQ(OpenPopUps(), 0) << "at the start";

    TapFirstIcon();
    if (HasFatalFailure()) return;
    Launch();
    if (HasFatalFailure()) return;
    QuitThroughPause();
    if (HasFatalFailure()) return;
    game->StepFor(2.0);
    EXPECT_EQ(OpenPopUps(), 0) << "back from a battle";
    for (const auto& offer : offers.Offers())
        EXPECT_TRUE(offer->IsNew().Value()) << offer->Name() << " was opened by itself";

    // The shop's resources tab sells uranium for gold.
    auto* home = Home::Base::HomeScreen::Current();
    ASSERT_NE(home, nullptr);
    home->SwitchToPage(Home::Base::HomeScreen::Shop);
    game->StepFor(1.0);
    auto& shop = dynamic_cast<Home::Base::ShopSection&>(home->page(Home::Base::HomeScreen::Shop));
    shop.storageMenu().SelectButton(Home::Base::ShopSection::kResourcesTab);
    shop.SwitchSection(Home::Base::ShopSection::kResourcesTab);
    game->StepFor(1.0);
    Nimbra::UI::Element* pack = driver::FindShownElement("UranumItem 10");
    ASSERT_NE(pack, nullptr);
    Nimbra::UI::Element* buy = pack->GetChild("buyButton");
    ASSERT_NE(buy, nullptr);
    const core::Vec2 centre = buy->v2Position() + buy->v2Size() * 0.5f;
    const int uranium =
        State().Inventory().Storage().GetResource(Tarvok::Progress::ResourceID::Uranium)->Count();
    game->Tap({centre.x, float(Nimbra::UI::CameraGUI::height()) - centre.y});
    game->StepFor(1.5);
    EXPECT_EQ(OpenPopUps(), 1) << "one tap, one pop-up";
    auto* plain = dynamic_cast<Windows::GoldNotEnoughWindow*>(Windows::PopUpWindow::Current());
    ASSERT_NE(plain, nullptr) << "the plain pop-up, not the sale's";
    EXPECT_FALSE(plain->textLabel1().text().empty());
    EXPECT_EQ(State().Inventory().Storage().GetResource(Tarvok::Progress::ResourceID::Uranium)->Count(),
              uranium);
    EXPECT_TRUE(State().Metadata().IsFirstGoldOfferShowed());
    EXPECT_NE(offers.GetByName(Windows::GoldNotEnoughWindowOffer::kOfferName), nullptr)
        << "the sale is in the shop all the same";
    plain->ButtonCloseAction();
    game->StepFor(1.5);
    EXPECT_EQ(OpenPopUps(), 0);

    // With gold for two packs the same tap buys one.
    State().Consumables().AddGold(200, "test");
    game->Tap({centre.x, float(Nimbra::UI::CameraGUI::height()) - centre.y});
    game->StepFor(1.5);
    EXPECT_EQ(State().Inventory().Storage().GetResource(Tarvok::Progress::ResourceID::Uranium)->Count(),
              uranium + 10);
    EXPECT_EQ(State().Consumables().Gold().Value(), 100);
    // The reward window's close lets the home look for an offer to show: none.
    while (Windows::SceneOverridedWindow::ActiveWindow()) {
        Windows::SceneOverridedWindow::ActiveWindow()->Close();
        game->StepFor(0.5);
    }
    game->StepFor(2.0);
    EXPECT_EQ(OpenPopUps(), 0);
}

} // namespace
