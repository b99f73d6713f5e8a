// What the profile grants on its own is shown by the game's windows: a stage's stars in
// the reward window, a stage's crate in the crate-taken pop-up of its slot; the grant
// stands whichever way the window closes.
#include "support/WindowsFixture.h"

#include "gui/kit/windows/PopUpWindow.h"
#include "gui/windows/rewards/CrateWindows.h"
#include "gui/windows/rewards/RewardTakedWindow.h"
#include "progress/career/PilotPath.h"
#include "progress/journey/Journay.h"
#include "progress/journey/JourneyLevelProgress.h"
#include "support/LogGuard.h"

namespace windows_test {
namespace {

using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using Presenter = WindowsFixture;

void EarnMedals(GameProgress& profile, int medals) {
    auto& levels = profile.Journey().Chapters().front().Levels();
    for (int i = 0; i < medals; ++i)
        levels[static_cast<size_t>(i / 4)]
            ->GetDifficultyProgress(Tarvok::Model::Difficulty::Normal)
            .CompliteTask(static_cast<TaskID>(i % 4 + 1));
}

TEST_F(Presenter, PilotPathStagesAreShownInTheWindowOfTheirKind) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    PilotPath& path = Profile().Pilot().Path();
    ASSERT_GE(path.Stages().size(), 2u);
    const int stars = Profile().Consumables().Stars().Value();
    EarnMedals(Profile(), path.Stages()[1]->TargetMedalsCount());

    ASSERT_TRUE(path.TryTakeCurrentData()); // the first stage pays stars
    auto* rewards = dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(rewards, nullptr);
    EXPECT_GT(Profile().Consumables().Stars().Value(), stars);
    BackKey();
    EXPECT_GT(Profile().Consumables().Stars().Value(), stars) << "closing keeps the grant";

    ASSERT_TRUE(path.TryTakeCurrentData()); // the second a crate
    auto* crate = dynamic_cast<CrateTakedWindow*>(PopUpWindow::Current());
    ASSERT_NE(crate, nullptr);
    EXPECT_GT(std::stoi(crate->countLabel().text()), 0) << "the crate is in its slot when shown";
    crate->Close();
}

} // namespace
} // namespace windows_test
