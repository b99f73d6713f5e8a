// What the profile grants on its own is shown by the game's windows: a stage's stars in
// the reward window, a stage's crate in the crate-taken pop-up of its slot; the grant
// stands whichever way the window closes. The gold gate's sale pop-up holds the sale's
// cards.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/support/GameSoldOffers.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/shop/ShopGoldItemOffer.h"
#include "ui/text/label/Label.h"

#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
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

// The sale's pop-up is no empty panel: it holds the sale's gold cards, and a card taken
// there grants its gold, closes the pop-up and lets its caller go on, once.
TEST_F(Presenter, TheGoldSalePopUpHoldsTheSalesCardsToTakeThere) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    kit_test::RegisterGameSoldSale(Profile(), R"("price": "free")");
    int cancelled = 0;
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++cancelled; }));
    core::Ref<GoldNotEnoughWindowOffer> popUp(
        dynamic_cast<GoldNotEnoughWindowOffer*>(PopUpWindow::Current()));
    ASSERT_TRUE(popUp);
    core::Ref<ShopGoldItemOffer> card(
        dynamic_cast<ShopGoldItemOffer*>(popUp->canvas()->GetChild("SaleCard")));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->titleLabel().text(), "120");
    Run(0.5);
    const int gold = Profile().Consumables().Gold().Value();
    const core::Vec2 take = CentreOf(card->buyButton());
    Tap(take);
    Run(0.5);
    Tap(take); // a second tap meets no pop-up and takes nothing more
    Run(0.5);
    EXPECT_EQ(Profile().Consumables().Gold().Value(), gold + 120);
    EXPECT_TRUE(popUp->IsRemoved());
    EXPECT_EQ(cancelled, 1);
    EXPECT_NE(dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow()), nullptr);
}

} // namespace
} // namespace windows_test
