// The first minutes of a new install, played by taps on the real application: the
// tutorial battle straight from the start, the home after it, the gifts on the map,
// then every guide followed by tapping what it points at (fitting the gift, the first
// crate, the first missions and the gun's upgrade) until every tutorial is done, with
// the flags kept across restarts; once by a player who loses and once by one who wins.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/BaseGuiController.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shell/screens/ScreenManager.h"
#include "presentation/home/tutorials/TutorialManager.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/home/tutorials/scripts/GiftWindow.h"
#include "presentation/home/tutorials/scripts/TutorialScript.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/RateWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "services/advertisement/AdvertCardView.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <list>

namespace {

using Tarvok::Battle::Core::LevelState;
using Tarvok::GUI::Tutorial::GiftWindow;
using Tarvok::GUI::Tutorial::TutorialManager;
using Tarvok::Progress::Game;

using driver::kStartupFrames;

struct FirstMinutes : driver::DataFolderTest {
    std::unique_ptr<driver::GameDriver> game;
    std::list<testing_support::ExpectLog> knownContentFaults;
    std::vector<std::string> offersSeen;

    void SetUp() override {
        driver::DataFolderTest::SetUp();
        if (IsSkipped()) return;
        options.tutorials = true;
        // What other work still brings: the advert icon and the resources' names.
        for (const char* text : {"button.icon.adv", "resource.name."})
            knownContentFaults.emplace_back(core::LogLevel::Warning, text, 0);
        // Said on purpose: the home's timers wait while a battle runs.
        for (const char* text : {"  -- Pause", "  -- Resume"})
            knownContentFaults.emplace_back(core::LogLevel::Warning, text, 0);
    }
    void TearDown() override {
        game.reset();
        while (!knownContentFaults.empty())
            knownContentFaults.pop_back();
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch({});
    }

    void Boot() {
        game.reset();
        game = std::make_unique<driver::GameDriver>(options);
        game->Step(kStartupFrames);
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch([clock = &game->Clock()] {
            return static_cast<int64_t>(clock->MonotonicSeconds() * 1000.0 + 0.5);
        });
    }
    static std::string CurrentType() {
        auto* current = Nimbra::FApplication::Environments().Current();
        return current ? current->TypeName() : "none";
    }
    static Tarvok::Emvironments::BattleEnvironment* Battle() {
        return dynamic_cast<Tarvok::Emvironments::BattleEnvironment*>(
            Nimbra::FApplication::Environments().Current());
    }
    static Tarvok::Progress::GameProgress& State() { return Game::State(); }
    static uint32_t Flags() { return State().Features().Flags().TutorialWord(); }
    static std::vector<std::string> Registered() {
        std::vector<std::string> ids;
        if (TutorialManager* manager = TutorialManager::Current())
            for (const auto& script : manager->activeScripts())
                ids.push_back(script->Id());
        return ids;
    }
    void TapScreen(float fromTop) {
        const float w = static_cast<float>(Nimbra::UI::CameraGUI::width());
        const float h = static_cast<float>(Nimbra::UI::CameraGUI::height());
        game->Tap({w * 0.5f, h * (1.0f - fromTop)});
    }
    bool TapWhenShown(const char* name, double seconds) {
        if (!game->StepUntil([&] { return driver::FindShownElement(name) != nullptr; }, seconds)) {
            ADD_FAILURE() << name << " never showed";
            return false;
        }
        game->StepFor(0.3);
        return game->TapElement(name);
    }

    // The script whose guide is on screen, and what it points at, or none.
    static std::pair<const Tarvok::GUI::Tutorial::TutorialScript*, Nimbra::UI::Element*> Guide() {
        if (TutorialManager* manager = TutorialManager::Current())
            for (const auto& script : manager->activeScripts())
                if (Tarvok::GUI::Tutorial::ElementHighliter* hint = script->Hint())
                    if (Nimbra::UI::Element* target = hint->Target(); target && target->realVisible())
                        return {script.Get(), target};
        return {nullptr, nullptr};
    }
    static std::string GuideMessage() {
        const auto* script = Guide().first;
        auto* dialog =
            script ? dynamic_cast<Tarvok::GUI::Tutorial::TutorialDialog*>(script->Hint()) : nullptr;
        return dialog ? dialog->messageID() : std::string("none");
    }
    // Waits for a guide with the message, then taps the middle of what it points at.
    bool FollowGuide(const char* messageKey, double seconds = 4.0) {
        if (!game->StepUntil([&] { return GuideMessage() == messageKey; }, seconds)) {
            ADD_FAILURE() << "no guide saying " << messageKey << "; shown: " << GuideMessage();
            return false;
        }
        // The overlay fades in and follows its target's entrance.
        game->StepFor(0.6);
        Nimbra::UI::Element* target = Guide().second;
        if (!target) {
            ADD_FAILURE() << "the guide for " << messageKey << " lost its target";
            return false;
        }
        return TapCentre(*target);
    }
    // A window over the pages: anything on the root above the home screen but the tap areas.
    static Nimbra::UI::Element* OpenWindow() {
        for (auto* e = Nimbra::UI::GUI::Active()->RootNode().firstChild(); e; e = e->nextElement())
            if (e->realVisible() && !e->IsRemoved() && e->zIndex() >= 450 &&
                !e->name().ends_with("_eventAdapter"))
                return e;
        return nullptr;
    }
    bool TapCentre(const Nimbra::UI::Element& element) {
        if (!element.realVisible()) {
            ADD_FAILURE() << element.name() << " is not shown";
            return false;
        }
        game->Tap(driver::TouchPoint(element));
        return true;
    }
    // Closes the windows with the back key, as a player backs out of them.
    void BackOutOfWindows() {
        for (int i = 0; i < 6 && OpenWindow(); ++i) {
            game->PressBack();
            game->StepFor(0.6);
        }
        ASSERT_EQ(OpenWindow(), nullptr) << OpenWindow()->name() << " stayed";
    }
    // The reward window of a crate or a gift: every card is tapped over until it goes.
    void TapThroughRewards() {
        ASSERT_TRUE(game->StepUntil(
            [] { return Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow() != nullptr; }, 2.0));
        for (int i = 0; i < 20 && Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(); ++i) {
            game->StepFor(1.6);
            TapScreen(0.5f);
        }
        ASSERT_EQ(Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(), nullptr)
            << "the reward window stayed";
    }
    void OpenMapPage() {
        ASSERT_TRUE(TapWhenShown("bottommenu.map", 2.0));
        game->StepFor(1.0);
    }
    // The first level's icon where the map camera shows it, then START and the battle under way.
    void LaunchFirstLevel() { LaunchLevel(0); }
    void LaunchLevel(size_t index) {
        Tarvok::Emvironments::Base::MapSection* map = Map();
        ASSERT_NE(map, nullptr);
        Tarvok::Emvironments::Base::MapScopeDescripter* scope = map->scope();
        ASSERT_TRUE(scope && scope->icons().size() > index);
        Tarvok::Emvironments::Base::MapIconDescripter* icon = scope->icons()[index].Get();
        const core::Vec3 v = scope->camera()->WorldToViewport(icon->Owner().Position());
        ASSERT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f) << "icon off screen";
        game->Tap(
            {v.x * float(Nimbra::UI::CameraGUI::width()), v.y * float(Nimbra::UI::CameraGUI::height())});
        ASSERT_TRUE(TapWhenShown("StartButton", 2.0));
        ASSERT_TRUE(game->StepUntil([] { return Battle() && Battle()->Started(); }, 5.0))
            << "no battle started";
        ASSERT_TRUE(game->StepUntil(
            [] { return Battle()->LevelFront()->State().Value() == LevelState::WaitPlayers; }, 3.0));
        game->StepFor(5.0); // the loading picture's minimum
        TapScreen(0.3f);
        ASSERT_TRUE(game->StepUntil(
            [] { return Battle()->LevelFront()->State().Value() == LevelState::Process; }, 4.0));
    }
    static Tarvok::Emvironments::Base::MapSection* Map() {
        auto* home = dynamic_cast<Tarvok::Emvironments::BaseEnvironment*>(
            Nimbra::FApplication::Environments().Current());
        if (!home) return nullptr;
        auto* screen = dynamic_cast<Tarvok::Emvironments::Base::HomeScreen*>(
            home->BaseGUI().screenManager().CurrentScreen());
        return screen ? dynamic_cast<Tarvok::Emvironments::Base::MapSection*>(
                            &screen->page(Tarvok::Emvironments::Base::HomeScreen::Map))
                      : nullptr;
    }

    // Install: the hangar button, the free slot, the unfitted row, install.
    // With backOnce the player first backs out of the selector under its guide, which
    // returns the guide to the slot.
    void FitTheGift(const char* slotMessage, bool backOnce = false) {
        ASSERT_TRUE(FollowGuide("tutorial.equip.goToHangar"));
        ASSERT_TRUE(FollowGuide(slotMessage));
        if (backOnce) {
            ASSERT_TRUE(game->StepUntil([] { return GuideMessage() == "tutorial.equip.info"; }, 4.0));
            game->StepFor(0.6);
            game->PressBack();
            ASSERT_TRUE(FollowGuide(slotMessage)) << "the back key locked the player out";
        }
        ASSERT_TRUE(FollowGuide("tutorial.equip.info"));
        ASSERT_TRUE(FollowGuide("tutorial.equip.install"));
        ASSERT_TRUE(game->StepUntil([] { return (Flags() & 2u) != 0; }, 2.0)) << "nothing was fitted";
        BackOutOfWindows();
    }
    // Crate: the storage button, the crates tab if another shows, the slot, open one.
    void OpenTheFirstCrate() {
        ASSERT_TRUE(FollowGuide("tutorial.crate.goToStorage"));
        game->StepFor(1.0);
        if (GuideMessage() == "tutorial.crate.goToSection") {
            ASSERT_TRUE(FollowGuide("tutorial.crate.goToSection"));
        }
        ASSERT_TRUE(FollowGuide("tutorial.crate.selectSlot"));
        ASSERT_TRUE(FollowGuide("tutorial.crate.openCrate"));
        TapThroughRewards();
        ASSERT_TRUE(game->StepUntil([] { return (Flags() & 4u) != 0; }, 2.0)) << "the crate tutorial stayed";
    }
    // Upgrade: the hangar button, the gun's slot, its row, upgrade.
    void UpgradeTheGun() {
        ASSERT_TRUE(FollowGuide("tutorial.upgrade.goToHangar"));
        ASSERT_TRUE(FollowGuide("tutorial.upgrade.selectItem"));
        ASSERT_TRUE(FollowGuide("tutorial.equip.info"));
        ASSERT_TRUE(FollowGuide("tutorial.upgrade.upgradeButton"));
        ASSERT_TRUE(game->StepUntil([] { return (Flags() & 16u) != 0; }, 2.0)) << "nothing was upgraded";
        BackOutOfWindows();
    }

    // The tutorial battle is current and its level is under way.
    void StartTheTutorialBattle() {
        ASSERT_TRUE(game->StepUntil([] { return Battle() && Battle()->Started(); }, 5.0)) << CurrentType();
        ASSERT_EQ(Battle()->StartRecord()->LevelID, "company_1_TutorialLevel");
        // The start-up's loading picture fades once the battle's scene is ready.
        game->StepFor(1.5);
        TapScreen(0.6f);
        ASSERT_TRUE(game->StepUntil(
            [] { return Battle()->LevelFront()->State().Value() == LevelState::Process; }, 2.0))
            << static_cast<int>(Battle()->LevelFront()->State().Value());
    }
    // Pause, quit and confirm, then close the failed screen.
    void LoseByQuitting() {
        ASSERT_TRUE(TapWhenShown("PauseButton", 1.0));
        ASSERT_TRUE(TapWhenShown("_quitButton", 1.0));
        ASSERT_TRUE(TapWhenShown("_confirmButton", 1.0));
        ASSERT_TRUE(TapWhenShown("_buttonClose", 8.0));
        GoHome();
    }
    // An advert may come between a battle and the home; its skip button is tapped.
    void GoHome() {
        const char* skip = Nimbra::Advertisement::AdvertCardView::kSkipButtonName;
        for (double t = 0.0; t < 8.0 && CurrentType() != "BaseEnvironment"; t += 0.1) {
            if (driver::FindShownElement(skip)) game->TapElement(skip);
            game->StepFor(0.1);
        }
        ASSERT_EQ(CurrentType(), "BaseEnvironment");
    }
    // The simulation ends the level as won; the completed screen's pages are tapped through.
    void WinAndGoHome() {
        Battle()->LevelBack()->Complite();
        LeaveTheCompletedScreen();
    }
    void LeaveTheCompletedScreen() {
        for (int page = 0; page < 6 && CurrentType() != "BaseEnvironment"; ++page) {
            for (const char* button : {"_buttonGet", "_buttonExit", "_buttonOk"})
                if (driver::FindShownElement(button)) {
                    game->StepFor(0.3);
                    game->TapElement(button);
                    break;
                }
            game->StepFor(1.5);
        }
        GoHome();
    }
    // Flies to and fro across the lower screen with a finger down, shooting what comes,
    // until the battle ends by itself or the time is up.
    void Fly(double seconds) {
        const float w = static_cast<float>(Nimbra::UI::CameraGUI::width());
        const float h = static_cast<float>(Nimbra::UI::CameraGUI::height());
        game->Platform().Inject(
            engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerDown, 7, {w * 0.5f, h * 0.3f}));
        for (double t = 0.0; t < seconds && Battle() && Battle()->LevelFront() &&
                             Battle()->LevelFront()->State().Value() == LevelState::Process;
             t += 1.0 / 60.0) {
            const float x = w * (0.5f + 0.3f * std::sin(static_cast<float>(t)));
            game->Platform().Inject(
                engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerMove, 7, {x, h * 0.3f}));
            game->Step();
        }
        game->Platform().Inject(
            engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerUp, 7, {w * 0.5f, h * 0.3f}));
        game->Step();
    }
    // Flies a launched mission as a player does: shot down once, the advert's second
    // chance; shot down again, the failed screen. True when the level was won.
    bool FlyTheMission() {
        Fly(240.0);
        if (Battle()->LevelFront()->State().Value() == LevelState::WaitAdv) {
            if (!TapWhenShown("AdvRestoreButton", 2.0)) return false;
            game->StepUntil([] { return Battle()->LevelFront()->State().Value() != LevelState::WaitAdv; },
                            10.0);
            Fly(240.0);
        }
        const LevelState end = Battle()->LevelFront()->State().Value();
        const auto& result = *Battle()->LevelBack()->PlayerProgress;
        std::printf("  %s: %s, %d of %d enemies, %d stars collected\n",
                    Battle()->StartRecord()->LevelID.c_str(), end == LevelState::Ended ? "won" : "shot down",
                    result.DestroyedEnemyCount, result.SpawnedEnemyCount, result.StarsCollected);
        if (end == LevelState::Ended) {
            LeaveTheCompletedScreen();
            return true;
        }
        // The count-down declines a second death's offer by itself; then the failed screen.
        game->StepUntil([] { return driver::FindShownElement("_buttonClose") != nullptr; }, 20.0);
        game->StepFor(0.5);
        game->TapElement("_buttonClose");
        GoHome();
        return false;
    }
    // An offer window the home opened by itself: its take button is tapped, then its close.
    void TryTheOffersAndClose() {
        for (int i = 0; i < 4 && driver::FindShownElement("OfferWindow"); ++i) {
            if (auto* window = dynamic_cast<Tarvok::GUI::Components::OfferWindow*>(
                    driver::FindShownElement("OfferWindow"));
                window && window->offer())
                offersSeen.push_back(window->offer()->Name());
            game->StepFor(0.6);
            if (driver::FindShownElement("_takeButton")) game->TapElement("_takeButton");
            game->StepFor(0.6);
            if (driver::FindShownElement("OfferWindow")) game->TapElement("closeButton");
            game->StepFor(0.6);
        }
        // The rating request the home may ask after a few wins is closed by its cross.
        if (auto* rate = dynamic_cast<Tarvok::GUI::Components::RateWindow*>(
                Tarvok::GUI::Components::PopUpWindow::Current());
            rate && !rate->IsRemoved()) {
            game->StepFor(0.6);
            TapCentre(rate->closeAdapter());
            game->StepFor(0.6);
        }
    }
    // Waits for a gift, checks its message and takes it, then taps through the rewards.
    void TakeGift(const char* messageKey) {
        ASSERT_TRUE(game->StepUntil([] { return GiftWindow::IsOpen(); }, 4.0))
            << "no gift for " << messageKey;
        EXPECT_EQ(GiftWindow::Current()->messageText().text(),
                  Nimbra::Common::Localization::GetString(messageKey));
        // The gift's own button: the pilot path block has one of the same name.
        ASSERT_TRUE(game->StepUntil([] { return GiftWindow::Current()->getButton().realVisible(); }, 4.0));
        game->StepFor(0.3);
        // An offer that the finished tutorials unlocked may open above it; the player closes it.
        for (int i = 0; i < 4 && driver::FindShownElement("OfferWindow"); ++i) {
            game->StepFor(0.6);
            game->TapElement("closeButton");
            game->StepFor(0.6);
        }
        ASSERT_EQ(driver::FindShownElement("OfferWindow"), nullptr);
        ASSERT_TRUE(TapCentre(GiftWindow::Current()->getButton()));
        ASSERT_TRUE(game->StepUntil(
            [] { return Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow() != nullptr; }, 1.0));
        for (int i = 0; i < 20 && Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(); ++i) {
            game->StepFor(1.6);
            TapScreen(0.5f);
        }
        ASSERT_EQ(Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(), nullptr)
            << "the reward window stayed";
    }
};

TEST_F(FirstMinutes, ALosingPlayerIsLedThroughEveryTutorialToAllFlagsAndARestartKeepsThem) {
    Boot();
    StartTheTutorialBattle();
    EXPECT_EQ(State().Journey().TotalStarts(), 1);
    LoseByQuitting();
    ASSERT_TRUE(game->StepUntil([] { return GiftWindow::IsOpen(); }, 4.0));
    EXPECT_EQ(Flags(), 0u);

    // Closing before the gift is taken replays the battle.
    Boot();
    StartTheTutorialBattle();
    LoseByQuitting();
    TakeGift("tutorial.gift.ship");
    TakeGift("tutorial.gift.armor");
    EXPECT_EQ(Flags(), 33u);
    EXPECT_NE(State().Inventory().Storage().GetFirstEquipment(Tarvok::Progress::EquipmentCategory::Armor),
              nullptr);
    game->StepFor(1.5); // a save tick

    Boot();
    game->StepFor(2.0);
    EXPECT_EQ(CurrentType(), "BaseEnvironment") << "no second tutorial battle";
    EXPECT_EQ(Flags(), 33u);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"equipment.install", "storage.crate.open",
                                                      "second.fail", "equipment.install"}));
    EXPECT_FALSE(GiftWindow::IsOpen());

    // The secondary weapon of the ship gift comes before the armour.
    FitTheGift("tutorial.equip.select.addWeapon", true);
    if (HasFatalFailure()) return;
    OpenMapPage();
    OpenTheFirstCrate();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Flags(), 39u);

    // The tutorial battle's loss counted in its own run only: two more make "more than one".
    for (int loss = 0; loss < 2; ++loss) {
        OpenMapPage();
        LaunchFirstLevel();
        if (HasFatalFailure()) return;
        LoseByQuitting();
    }
    TakeGift("tutorial.gift.upgrade");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Flags(), 47u);
    UpgradeTheGun();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Flags(), 63u);
    game->StepFor(1.5);

    Boot();
    game->StepFor(2.0);
    EXPECT_EQ(Flags(), 63u);
    EXPECT_TRUE(Registered().empty());
    EXPECT_EQ(Guide().first, nullptr);
}

TEST_F(FirstMinutes, AWinningPlayerIsLedThroughTheSameTutorialsAndTheArmourWaitsForALoss) {
    Boot();
    StartTheTutorialBattle();
    WinAndGoHome();
    TakeGift("tutorial.gift.ship");
    EXPECT_EQ(Flags(), 32u);
    game->StepFor(2.0);
    EXPECT_FALSE(GiftWindow::IsOpen()) << "no loss, no armour";
    EXPECT_EQ(Registered(),
              (std::vector<std::string>{"first.Start", "first.fail", "equipment.install",
                                        "storage.crate.open", "second.fail", "equipment.install"}));

    FitTheGift("tutorial.equip.select.addWeapon");
    if (HasFatalFailure()) return;
    OpenMapPage();
    OpenTheFirstCrate();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Flags(), 38u);

    // The tutorial battle and the first level: two wins in this run.
    OpenMapPage();
    LaunchFirstLevel();
    if (HasFatalFailure()) return;
    WinAndGoHome();
    TakeGift("tutorial.gift.upgrade");
    if (HasFatalFailure()) return;
    UpgradeTheGun();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Flags(), 62u);

    OpenMapPage();
    LaunchFirstLevel();
    if (HasFatalFailure()) return;
    LoseByQuitting();
    TakeGift("tutorial.gift.armor");
    EXPECT_EQ(Flags(), 63u);
}

// A new player who flies every battle to its end, to the third mission: every star of
// the wallet comes from flying, the gifts and the first crate, and none from an offer
// sold for money. What the wallet held after each step is printed.
TEST_F(FirstMinutes, AFreshProfileFlownToTheThirdMissionEarnsItsStarsByFlying) {
    Boot();
    std::vector<std::pair<std::string, int>> credits;
    State().EventBus().RegisterHandler<Tarvok::Progress::StarsEarned>(
        {this, [&credits](Tarvok::Progress::StarsEarned& e) { credits.emplace_back(e.Source, e.Delta); }});
    int spent = 0;
    State().EventBus().RegisterHandler<Tarvok::Progress::StarsSpended>(
        {this, [&spent](Tarvok::Progress::StarsSpended& e) { spent += e.Delta; }});
    std::vector<std::string> steps;
    const auto wallet = [&](const std::string& step) {
        steps.push_back(fmt::format("{}: {} stars, {} gold", step, State().Consumables().Stars().Value(),
                                    State().Consumables().Gold().Value()));
        std::printf("  %s\n", steps.back().c_str());
    };
    StartTheTutorialBattle();
    Fly(30.0);
    WinAndGoHome();
    wallet("tutorial battle won");
    TakeGift("tutorial.gift.ship");
    FitTheGift("tutorial.equip.select.addWeapon");
    if (HasFatalFailure()) return;
    OpenMapPage();
    OpenTheFirstCrate();
    if (HasFatalFailure()) return;
    wallet("gift fitted, first crate opened");
    // Each is flown until won, the third (the first boss) once: it opens on the second's
    // win and the medals won on the way.
    bool thirdFlown = false;
    // The autopilot only weaves, so a run whose first crate and gifts leave the jet
    // weak can lose the second mission many times over: twelve flights leave room for
    // the longest runs seen (seven losses there), where eight did not.
    for (size_t mission = 0, flights = 0; mission < 3 && flights < 12; ++flights) {
        // A quarter of an hour between flights, as a player takes: the tank restores a unit.
        game->Advance(900.0);
        game->StepFor(1.0);
        TryTheOffersAndClose();
        OpenMapPage();
        game->StepFor(1.5);
        TryTheOffersAndClose();
        LaunchLevel(mission);
        if (HasFatalFailure()) return;
        const bool won = FlyTheMission();
        if (HasFatalFailure()) return;
        wallet(fmt::format("mission {} {}, {} medals", mission + 1, won ? "won" : "lost",
                           State().Journey().MedalsCount().Value()));
        // The gifts the flights bring: the upgrade's is followed by the upgrade.
        for (int gift = 0; gift < 2 && game->StepUntil([] { return GiftWindow::IsOpen(); }, 2.0); ++gift) {
            const std::string text = GiftWindow::Current()->messageText().text();
            const bool upgrade = text == Nimbra::Common::Localization::GetString("tutorial.gift.upgrade");
            TakeGift(upgrade ? "tutorial.gift.upgrade" : "tutorial.gift.armor");
            if (HasFatalFailure()) return;
            if (upgrade) {
                UpgradeTheGun();
                if (HasFatalFailure()) return;
                wallet("gun upgraded");
                // The upgrade brings the engineer's pack, a product sold for money.
                ASSERT_NE(State().Store().OffersSection().GetByName("noviceEngineer"), nullptr);
            }
        }
        thirdFlown = thirdFlown || mission == 2;
        if (won || mission == 2) ++mission;
    }
    EXPECT_TRUE(thirdFlown) << "the third mission was not reached in twelve flights";
    TryTheOffersAndClose();
    int fromLevels = 0, total = 0;
    for (const auto& [source, delta] : credits) {
        EXPECT_NE(source, "iap.offer") << "stars from an offer sold for money";
        total += delta;
        if (source == "level") fromLevels += delta;
    }
    ASSERT_NE(State().Store().OffersSection().GetByName("noviceEngineer"), nullptr) << "no upgrade";
    EXPECT_EQ(State().Store().OffersSection().GetByName("noviceEngineer")->BuyCount().Value(), 0);
    for (const std::string& name : offersSeen)
        std::printf("  offer shown: %s\n", name.c_str());
    std::printf("  %d stars earned, %d of them flown, %d spent\n", total, fromLevels, spent);
    for (const auto& [source, delta] : credits)
        std::printf("    +%d %s\n", delta, source.c_str());
    EXPECT_EQ(State().Consumables().Stars().Value(), total - spent)
        << "every star of the wallet has its source";
    EXPECT_GT(fromLevels, 0);
}

} // namespace
