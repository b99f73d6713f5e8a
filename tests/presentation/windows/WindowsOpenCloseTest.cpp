// Every game window, closed in each way a player can: its button, the back key, both
// in one frame, and either during its entrance. Each way leaves no window, escape
// entry or pop-up behind, a gift is granted exactly once however it is closed, and a
// second pass over the table ends with as many live objects as the first.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "support/LogGuard.h"

#include <functional>

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

enum class Way { Button, BackKey, Both, BackKeyEntering, ButtonEntering };
constexpr Way kWays[] = {Way::Button, Way::BackKey, Way::Both, Way::BackKeyEntering, Way::ButtonEntering};
const char* Name(Way way) {
    switch (way) {
    case Way::Button:
        return "button";
    case Way::BackKey:
        return "back key";
    case Way::Both:
        return "both at once";
    case Way::BackKeyEntering:
        return "back key while entering";
    default:
        return "button while entering";
    }
}

struct Kind {
    const char* name;
    // Opens the window and returns it; the window is on screen afterwards.
    std::function<core::Ref<UI::Element>()> open;
    // The control that closes it.
    std::function<UI::Element*(UI::Element&)> button;
    // Windows and pop-ups close on the back key; the gift waits for its button.
    bool backKey = true;
    // Its button grants, and the grant is presented in the reward window.
    bool presents = false;
};

UI::Element* BackButtonOf(UI::Element& window) { return static_cast<FullScreenWindow&>(window).backButton(); }
UI::Element* CloseButtonOf(UI::Element& window) { return static_cast<PopUpWindow&>(window).closeButton(); }

class WindowsOpenClose : public WindowsFixture {
protected:
    int Stars() const { return Profile().Consumables().Stars().Value(); }

    BuyableSlot& Slot() const {
        for (const auto& s : Profile().Crates().Slots())
            if (auto* slot = dynamic_cast<BuyableSlot*>(s.Get())) return *slot;
        throw std::logic_error("no buyable crate slot");
    }
    Offer& Fired(const char* name) const {
        OffersSection& offers = Profile().Store().OffersSection();
        if (Offer* existing = offers.GetByName(name)) return *existing;
        return *offers.Fire(*offers.GetPrefabByName(name));
    }

    std::vector<Kind> Kinds() {
        auto levels = [this]() -> auto& { return Profile().Journey().Chapters().at(0).Levels(); };
        auto popUp = [](auto make) {
            return [make] {
                make();
                return core::Ref<UI::Element>(PopUpWindow::Current());
            };
        };
        return {
            {"fuel", [] { return core::Ref<UI::Element>(UI::New<FuelWindow>()); }, BackButtonOf},
            {"mission, open",
             [levels] { return core::Ref<UI::Element>(UI::New<SelectMissionWindow>(*levels()[0])); },
             BackButtonOf},
            {"mission, locked",
             [levels] { return core::Ref<UI::Element>(UI::New<SelectMissionWindow>(*levels()[2])); },
             BackButtonOf},
            {"pilot path", [] { return core::Ref<UI::Element>(UI::New<PilotWayWindow>()); }, BackButtonOf},
            {"achievements", [] { return core::Ref<UI::Element>(UI::New<AchivementsWindow>()); },
             BackButtonOf},
            {"crate contents",
             [this] { return core::Ref<UI::Element>(UI::New<CrateContantInfo>(Slot().Crate())); },
             BackButtonOf},
            {"free offers",
             [this] {
                 return core::Ref<UI::Element>(UI::New<FreeOffersWindow>(Profile().Store().AdsOffers()));
             },
             BackButtonOf},
            {"crate bought",
             [this] { return core::Ref<UI::Element>(UI::New<CratePurshasedWindow>(Slot(), nullptr)); },
             CloseButtonOf},
            {"crates short",
             [this] { return core::Ref<UI::Element>(UI::New<CratesNotEnoughWindow>(Slot(), 2)); },
             CloseButtonOf},
            {"gold short", popUp([this] { GoldNotEnoughWindowOffer::CheckAndCreate(1000000); }),
             CloseButtonOf},
            {"offer, timed",
             [this] { return core::Ref<UI::Element>(OfferWindow::Create(Fired("noviceEngineer"), false)); },
             CloseButtonOf},
            {"offer, scoped",
             [this] { return core::Ref<UI::Element>(OfferWindow::Create(Fired("comeback"), false)); },
             CloseButtonOf},
            {"offer, choice",
             [this] { return core::Ref<UI::Element>(OfferWindow::Create(Fired("notEnoughGold"), false)); },
             CloseButtonOf},
            {"gift",
             [this] {
                 std::vector<core::Ref<Reward>> stars{
                     StarsRevardPrefab(1, ItemRarity::Rare, 5, 5, nullptr).CreateReward()};
                 auto gift = UI::New<EventRewardWindow>(std::move(stars), "gift", [this] { ++giftsTaken; });
                 gift->AppendToRoot();
                 return core::Ref<UI::Element>(gift);
             },
             [](UI::Element& w) -> UI::Element* { return &static_cast<EventRewardWindow&>(w).getButton(); },
             false, true},
        };
    }

    // Closes the window one way and lets everything it started run out.
    void Close(const Kind& kind, UI::Element& window, Way way) {
        const bool entering = way == Way::BackKeyEntering || way == Way::ButtonEntering;
        Run(entering ? 0.1 : 2.5); // the gift's button comes last, at 2 s
        UI::Element* button = kind.button(window);
        ASSERT_NE(button, nullptr) << kind.name;
        const core::Vec2 at = CentreOf(*button);
        switch (way) {
        case Way::Button:
        case Way::ButtonEntering:
            Tap(at);
            Run(0.3);
            Tap(at); // a second tap on a window that may be going
            break;
        case Way::BackKey:
        case Way::BackKeyEntering:
            BackKey();
            if (!kind.backKey) {
                Run(0.3);
                EXPECT_FALSE(window.IsRemoved()) << "the back key leaves it to its button";
                Tap(at);
            }
            break;
        case Way::Both:
            Env().Escape();
            Tap(at);
            break;
        }
        Run(3.0);
        if (!kind.backKey && !window.IsRemoved()) {
            // A button tapped before it showed did nothing; the player taps again.
            Tap(CentreOf(*kind.button(window)));
            Run(1.0);
        }
        if (kind.presents) {
            // What was granted is presented next, and goes with the back key.
            EXPECT_NE(dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow()), nullptr);
            BackKey();
            Run(1.0);
        }
        core::ReleaseRemoved();
    }

    int giftsTaken = 0;
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog sprites{core::LogLevel::Warning, "not contain sprite", 0};
};

TEST_F(WindowsOpenClose, EveryWindowClosesEveryWayAndLeavesNothing) {
    Profile().Consumables().AddStars(10000, "test");
    auto& normal = Profile().Journey().Chapters().at(0).Levels()[0]->GetDifficultyProgress(
        Tarvok::Model::Difficulty::Normal);
    for (int task = 1; task <= 4; ++task)
        normal.CompliteTask(static_cast<TaskID>(task));
    normal.CheckTasks();
    const std::vector<Kind> kinds = Kinds();
    auto pass = [&] {
        for (const Kind& kind : kinds) {
            for (Way way : kWays) {
                SCOPED_TRACE(std::string(kind.name) + ", " + Name(way));
                const int stars = Stars();
                const int gifts = giftsTaken;
                core::Ref<UI::Element> window = kind.open();
                ASSERT_TRUE(window);
                Close(kind, *window, way);
                EXPECT_TRUE(window->IsRemoved());
                EXPECT_EQ(Env().EscapeActionCount(), 0);
                EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);
                EXPECT_TRUE(PopUpWindow::isSafeToOpen());
                EXPECT_FALSE(FuelWindow::opened());
                if (std::string_view(kind.name) == "gift") {
                    // Granted by its button only, and once however often it is tapped.
                    EXPECT_EQ(Stars(), stars + 5);
                    EXPECT_EQ(giftsTaken, gifts + 1);
                } else {
                    EXPECT_EQ(Stars(), stars) << "closing spends and grants nothing";
                }
            }
        }
    };
    // The first two passes load what stays cached for the run: textures, glyph
    // pages, sounds, render pools, the reward scene. The third must end where the
    // second did.
    Run(6.0);
    pass();
    pass();
    const int64_t baseline = core::Object::LiveCount();
    pass();
    EXPECT_EQ(core::Object::LiveCount(), baseline);
}

} // namespace
} // namespace windows_test
