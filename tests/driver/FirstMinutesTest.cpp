// The first minutes of a new install, played by taps on the real application: the
// tutorial battle straight from the start, the home after it and the gifts on the
// map, with the flags kept across a restart; once lost and once won.
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "battle/screens/environment/BattleEnvironment.h"
#include "battle/simulation/backend/LevelBackend.h"
#include "battle/simulation/core/UpdateInterval.h"
#include "battle/view/level/LevelFrontEnd.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "gui/kit/buttons/LabelButton.h"
#include "gui/kit/windows/SceneOverridedWindow.h"
#include "gui/windows/rewards/EventRewardWindow.h"
#include "home/tutorials/TutorialManager.h"
#include "home/tutorials/scripts/GiftWindow.h"
#include "home/tutorials/scripts/TutorialScript.h"
#include "progress/features/Features.h"
#include "progress/items/Inventory.h"
#include "progress/items/ItemEquipment.h"
#include "progress/items/Storage.h"
#include "progress/journey/Journay.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "services/advertisement/AdvertCardView.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <list>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Tarvok::Battle::Core::LevelState;
using Tarvok::GUI::Tutorial::GiftWindow;
using Tarvok::GUI::Tutorial::TutorialManager;
using Tarvok::Progress::Game;

constexpr int kStartupFrames = 4;

struct FirstMinutes : testing::Test {
    fs::path root;
    driver::DriverOptions options;
    std::unique_ptr<driver::GameDriver> game;
    std::list<testing_support::ExpectLog> knownContentFaults;

    void SetUp() override {
        if (!fs::exists(options.contentFolder / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        root = fs::temp_directory_path() /
               fmt::format("tarvok-first-{}-{}", getpid(),
                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        options.dataFolder = root / "data";
        options.tutorials = true;
        // What other work still brings: the advert icon and the resources' names.
        for (const char* text : {"button.icon.adv", "resource.name."})
            knownContentFaults.emplace_back(core::LogLevel::Warning, text, 0);
    }
    void TearDown() override {
        game.reset();
        while (!knownContentFaults.empty())
            knownContentFaults.pop_back();
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch({});
        fs::remove_all(root);
    }

    void Boot() {
        game.reset();
        game = std::make_unique<driver::GameDriver>(options);
        game->Step(kStartupFrames);
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch([clock = &game->Clock()] {
            return static_cast<int64_t>(clock->MonotonicSeconds() * 1000.0 + 0.5);
        });
    }
    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            if (condition()) return true;
            game->Step();
        }
        return condition();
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
        if (!StepUntil([&] { return driver::FindShownElement(name) != nullptr; }, seconds)) {
            ADD_FAILURE() << name << " never showed";
            return false;
        }
        game->StepFor(0.3);
        return game->TapElement(name);
    }

    // The tutorial battle is current and its level is under way.
    void StartTheTutorialBattle() {
        ASSERT_TRUE(StepUntil([] { return Battle() && Battle()->Started(); }, 5.0)) << CurrentType();
        ASSERT_EQ(Battle()->StartRecord()->LevelID, "company_1_TutorialLevel");
        // The start-up's loading picture fades once the battle's scene is ready.
        game->StepFor(1.5);
        TapScreen(0.6f);
        ASSERT_TRUE(
            StepUntil([] { return Battle()->LevelFront()->State().Value() == LevelState::Process; }, 2.0))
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
    // Waits for a gift, checks its message and takes it, then taps through the rewards.
    void TakeGift(const char* messageKey) {
        ASSERT_TRUE(StepUntil([] { return GiftWindow::IsOpen(); }, 4.0)) << "no gift for " << messageKey;
        EXPECT_EQ(GiftWindow::Current()->messageText().text(),
                  Nimbra::Common::Localization::GetString(messageKey));
        ASSERT_TRUE(TapWhenShown("_getButton", 4.0));
        ASSERT_TRUE(StepUntil(
            [] { return Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow() != nullptr; }, 1.0));
        for (int i = 0; i < 20 && Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(); ++i) {
            game->StepFor(1.6);
            TapScreen(0.5f);
        }
        ASSERT_EQ(Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(), nullptr)
            << "the reward window stayed";
    }
};

TEST_F(FirstMinutes, LosingTheTutorialBattleLeadsToTheShipAndArmourGiftsThatARestartKeeps) {
    Boot();
    StartTheTutorialBattle();
    EXPECT_EQ(State().Journey().TotalStarts(), 1);
    LoseByQuitting();
    ASSERT_TRUE(StepUntil([] { return GiftWindow::IsOpen(); }, 4.0));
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
}

TEST_F(FirstMinutes, WinningTheTutorialBattleGivesTheShipGiftAlone) {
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
}

} // namespace
