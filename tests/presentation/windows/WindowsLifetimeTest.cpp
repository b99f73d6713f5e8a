// Every window, opened and closed by its button or the back key in the middle of its
// animations, leaves no object behind: the second round ends where the first began.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "support/LogGuard.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using WindowsLifetime = WindowsFixture;

TEST_F(WindowsLifetime, OpeningAndClosingEveryWindowLeavesNothingBehind) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog sprites{core::LogLevel::Warning, "not contain sprite", 0};
    BuyableSlot* slot = nullptr;
    for (const auto& s : Profile().Crates().Slots())
        if (!slot) slot = dynamic_cast<BuyableSlot*>(s.Get());
    ASSERT_NE(slot, nullptr);
    OffersSection& offers = Profile().Store().OffersSection();
    for (const char* name : {"noviceEngineer", "comeback", "notEnoughGold", "vipPilot"})
        if (!offers.GetByName(name)) offers.Fire(*offers.GetPrefabByName(name));

    auto round = [&] {
        auto stars = [] {
            return std::vector<core::Ref<Reward>>{
                StarsRevardPrefab(1, ItemRarity::Rare, 5, 5, nullptr).CreateReward()};
        };
        UI::New<RewardTakedWindow>(stars(), RewardSource::FromCrate(core::Ref<Chest>(&slot->Crate())))
            ->AppendToRoot();
        Run(0.4);
        BackKey(); // during the chest's opening
        UI::New<PilotWayWindow>();
        Run(0.1);
        BackKey();
        UI::New<AchivementsWindow>();
        Run(0.3);
        BackKey(); // while the plates slide in
        UI::New<CrateContantInfo>(slot->Crate());
        Run(0.1);
        BackKey();
        UI::New<FreeOffersWindow>(Profile().Store().AdsOffers())->Close();
        UI::New<CratePurshasedWindow>(*slot, nullptr)->Close();
        UI::New<CratesNotEnoughWindow>(*slot, 2)->Close();
        for (const char* name : {"noviceEngineer", "comeback", "notEnoughGold", "vipPilot"}) {
            auto window = OfferWindow::Create(*offers.GetByName(name), false);
            Run(0.1);
            window->Close();
        }
        auto gift = UI::New<EventRewardWindow>(stars(), "gift", nullptr);
        gift->AppendToRoot();
        Run(0.6); // in the middle of its entrance
        gift->Remove();
        Run(2.5); // every entrance timer has fired or been skipped
    };
    // The frame loop's own first seconds, and pools of render objects and glyph pages
    // that grow to what one round needs at most, come before the baseline.
    Run(6.0);
    round();
    const int64_t baseline = core::Object::LiveCount();
    round();
    EXPECT_EQ(core::Object::LiveCount(), baseline);
    EXPECT_EQ(Env().EscapeActionCount(), 0);
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
}

} // namespace
} // namespace windows_test
