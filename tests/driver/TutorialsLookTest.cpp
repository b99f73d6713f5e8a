// Pictures of the first minutes for a person to look at, not a check: set
// TARVOK_TUTORIALS_LOOK to a folder and a new install's tutorial battle, its gift and
// the guide's highlight over the home are drawn there at 540 x 1170 in the three
// languages.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HangarButton.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/home/tutorials/scripts/GiftWindow.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "support/LogGuard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Tutorial;

// The parameter is the locale. SetUp only fills the options; the test body builds the game itself,
// so that its log guards are already in place when the game starts up.
class TutorialsLookIn : public driver::DataFolderTestWithParam<const char*> {
protected:
    void SetUp() override {
        // Tested before the base SetUp, so a run without the variable skips at once and prepares
        // nothing else.
        if (!DrawInto("TARVOK_TUTORIALS_LOOK"))
            GTEST_SKIP() << "set TARVOK_TUTORIALS_LOOK to draw the tutorials";
        DataFolderTestOf::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked
        // about again here.
        if (IsSkipped()) return;
        options.screenPixels = {540, 1170};
        options.locale = GetParam();
        options.tutorials = true;
    }
    // GoogleTest calls this after a skip or a failed ASSERT too, when game may still be null;
    // reset accepts that. The stopwatch set by the test keeps a pointer to this game's clock, so
    // it has to be replaced before another test can use it.
    void TearDown() override {
        game.reset();
        Tarvok::Battle::Core::UpdateInterval::SetStopwatch({});
    }
    // The first two letters of the locale end the file name: "gift-ship" under "ru_RU" becomes
    // "gift-ship-ru.png" in the chosen folder.
    fs::path Shot(const std::string& name) const {
        return look / (name + "-" + std::string(GetParam()).substr(0, 2) + ".png");
    }
    static Nimbra::Environments::Environment* Current() {
        return Nimbra::FApplication::Environments().Current();
    }

    std::unique_ptr<driver::GameDriver> game;
};

TEST_P(TutorialsLookIn, DrawsTheFirstMinutes) {
    // Both guards expect a count of zero and live until the test returns, so they span the
    // startup, the battle and the home.
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    game = std::make_unique<driver::GameDriver>(options);
    game->Step(driver::kStartupFrames);
    // Battle timing now follows the driver's clock. Adding 0.5 before the cast rounds to the
    // nearest millisecond: 0.0167 s gives 16.7 + 0.5 = 17.2, stored as 17, where a plain cast
    // would give 16.
    Tarvok::Battle::Core::UpdateInterval::SetStopwatch(
        [clock = &game->Clock()] { return static_cast<int64_t>(clock->MonotonicSeconds() * 1000.0 + 0.5); });
    auto* battle = dynamic_cast<Tarvok::Emvironments::BattleEnvironment*>(Current());
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(game->StepUntil([&] { return battle->Started(); }, 5.0));
    game->StepFor(1.5);
    game->SavePng(Shot("tutorial-battle"));
    // Straight home, as the battle's end would go.
    Nimbra::FApplication::Environments().PopEnvironment();
    ASSERT_TRUE(
        game->StepUntil([] { return dynamic_cast<Tarvok::Emvironments::BaseEnvironment*>(Current()); }, 2.0));
    ASSERT_TRUE(game->StepUntil([] { return GiftWindow::IsOpen(); }, 4.0));
    game->StepFor(2.5);
    game->SavePng(Shot("gift-ship"));
    // The gift is taken away and half a second stepped so that it does not stay in the guide
    // pictures below.
    GiftWindow::Current()->Remove();
    game->StepFor(0.5);

    auto& menu = *Tarvok::Emvironments::Base::BottomMenu::Current();
    struct Step {
        UI::Element* target;
        const char* message;
        float position;
    };
    // The message key also names the picture, as in "tutorial.equip.goToHangar-en.png", so two
    // steps sharing a key would write to the same file.
    for (Step step : {Step{&menu.ButtonHangar(), "tutorial.equip.goToHangar", 300.0f},
                      Step{&menu.ButtonStorage(), "tutorial.crate.goToStorage", 300.0f},
                      Step{&menu.ButtonMap(), "tutorial.upgrade.selectItem", -300.0f}}) {
        auto dialog = UI::New<TutorialDialog>(step.target, step.message, step.position);
        dialog->SetOverlayType(HighlighterOverlay::visible);
        game->StepFor(1.0);
        game->SavePng(Shot(step.message));
        // One dialog is removed, and frames are stepped, before the next is made; otherwise two
        // highlights could share a picture.
        dialog->Remove();
        game->StepFor(0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialsLookIn, ::testing::Values("en_us", "ru_RU", "fr_FR"));

} // namespace
