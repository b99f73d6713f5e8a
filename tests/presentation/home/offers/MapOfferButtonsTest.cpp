// The map's offer columns over the shipped offers: timed offers on the left, the rest
// on the right, each column following the offers as they come and go; a button's tap
// opens its offer's window, and the gift button opens the free offers.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/offers/AdsOffersButton.h"
#include "presentation/home/offers/OfferButton.h"
#include "presentation/home/offers/OfferCardButton.h"
#include "presentation/home/offers/OffersBlock.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "support/LogGuard.h"

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;
using Tarvok::GUI::Components::SceneOverridedWindow;

// Tests fire offers into the profile's own store section and then read what the map built from
// them. OpenHome comes after the offers that the columns should hold from the start; firing or
// removing later tests how they follow changes.
class MapOffers : public HomeFixture {
protected:
    OffersSection& Offers() const { return Profile().Store().OffersSection(); }
    // Both lookups are dereferenced unchecked, so the name must belong to a prefab the section
    // knows.
    Offer& Fire(const char* name) { return *Offers().Fire(*Offers().GetPrefabByName(name)); }
    // Pairing each name with its button's top lets one comparison check order, spacing and count
    // together.
    static std::vector<std::pair<std::string, float>> Column(const OffersBlock& block) {
        std::vector<std::pair<std::string, float>> column;
        for (const auto& button : block.buttons())
            column.emplace_back(button->offer()->Name(), button->top().value);
        return column;
    }
    // Elements already marked removed are skipped, so a closed window that still hangs in the tree
    // does not count as found.
    template <class T>
    T* Find() const {
        return dynamic_cast<T*>(Gui().RootNode().GetChild(
            [](Nimbra::UI::Element& e) { return dynamic_cast<T*>(&e) && !e.IsRemoved(); }, true));
    }
    // As a member the expectation stands for the whole test, opening the home and running its
    // frames included.
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
};

TEST_F(MapOffers, TimedOffersStandLeftTheRestRightAndTheColumnsFollowTheOffers) {
    Fire("notEnoughGold");
    Fire("noviceEngineer");
    Fire("condorJet");
    Fire("vipPilot");
    Fire("welcomePack"); // no window: no button
    OpenHome();
    OffersBlock& left = Map().timedOffers();
    OffersBlock& right = Map().untimedOffers();
    using Column_ = std::vector<std::pair<std::string, float>>;
    // Buttons stand 300 apart in firing order, so the third is at 2 * 300 = 600 and a column of
    // three is 3 * 300 = 900 high.
    EXPECT_EQ(Column(left), (Column_{{"notEnoughGold", 0}, {"noviceEngineer", 300}, {"condorJet", 600}}));
    EXPECT_FLOAT_EQ(left.height().value, 900.0f);
    EXPECT_EQ(Column(right), (Column_{{"vipPilot", 0}}));
    EXPECT_FLOAT_EQ(right.height().value, 300.0f);
    EXPECT_NE(left.buttons()[0]->timer(), nullptr);
    EXPECT_EQ(right.buttons()[0]->timer(), nullptr) << "no count-down without a timer part";

    // Removing the middle offer closes the gap at once, with no frame run in between: condorJet
    // moves from 600 to 300.
    Offers().RemoveOffer(*Offers().GetByName("noviceEngineer"));
    EXPECT_EQ(Column(left), (Column_{{"notEnoughGold", 0}, {"condorJet", 300}}));
    EXPECT_FLOAT_EQ(left.height().value, 600.0f);
    // A newly fired offer joins at the end, below the two that are left: 2 * 300 = 600.
    Fire("comeback");
    EXPECT_EQ(Column(left), (Column_{{"notEnoughGold", 0}, {"condorJet", 300}, {"comeback", 600}}));
    EXPECT_EQ(right.buttons().size(), 1u);

    // A column removed with its page hears the offers no more.
    core::Weak<OffersBlock> gone(&left);
    // After this only the weak pointer may be used, since the block may be destroyed during the
    // frame.
    left.Remove();
    Frame();
    Fire("bumblebeeSet");
    // Either outcome is accepted: the block is gone, or it lives on with the three buttons it had.
    // A fourth would mean it still follows the section.
    EXPECT_TRUE(gone.Dead() || gone.Get()->buttons().size() == 3u);
}

TEST_F(MapOffers, AButtonOpensItsOffersWindowAndTheGiftTheFreeOffers) {
    Offer& offer = Fire("condorJet");
    OpenHome();
    Run(0.6);
    Tap(CentreOf(Map().adsOffersButton()));
    Run(0.3);
    auto* free = Find<Tarvok::GUI::Components::FreeOffersWindow>();
    ASSERT_NE(free, nullptr) << "the gift opens the free offers";
    free->Close();
    // The free offers window gets time to close, so that the next tap is aimed at the column and
    // not at an open window.
    Run(0.5);
    ASSERT_EQ(Map().timedOffers().buttons().size(), 1u);
    OfferButton& button = *Map().timedOffers().buttons()[0];
    // Read before the tap as well as after, so the pair shows that opening the offer is what
    // clears the flag.
    EXPECT_TRUE(offer.IsNew().Value());
    Tap(CentreOf(button));
    Run(0.3);
    auto* window = Find<Tarvok::GUI::Components::OfferWindow>();
    ASSERT_NE(window, nullptr);
    // Addresses are compared: the window must hold the very offer that was fired, not an equal
    // one.
    EXPECT_EQ(window->offer(), &offer);
    EXPECT_FALSE(offer.IsNew().Value());
    window->Close();
    Run(0.5);
}

TEST_F(MapOffers, TheCardButtonOpensTheCardWindowWithoutAnOffer) {
    OpenHome();
    auto card = Nimbra::UI::New<OfferCardButton>();
    // The button is placed on the map by hand, outside both columns, because no offer stands
    // behind it.
    card->Top(1100.0f).Left(400.0f).AppendTo(Map());
    Run(0.3);
    EXPECT_EQ(card->offer(), nullptr);
    EXPECT_EQ(card->timer(), nullptr);
    // The tap goes to the card icon, not to the centre of the button.
    Tap(CentreOf(card->cardIcon()));
    Run(0.3);
    EXPECT_NE(Find<Tarvok::GUI::Components::OfferCardWindow>(), nullptr);
}

} // namespace
} // namespace home_test
