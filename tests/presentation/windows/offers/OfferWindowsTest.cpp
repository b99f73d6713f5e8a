// Offer windows: the frame's count-down, designer texts and shop event, the gold
// entries of the choice offer, the jet's stats
// compared with the offered jet, and a scope with its interface template built from
// the offer.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "domain/progress/store/StoreState.h"
#include "engine/scene/SceneObject.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/RewardCard.h"
#include "presentation/windows/shop/ShopGoldItemOffer.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "support/LogGuard.h"
#include "ui/text/label/Label.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

class OfferWindows : public WindowsFixture {
public:
    // Public because the test bodies live in derived classes, and a protected member's address
    // could not be taken there as &OfferWindows::OnShop.
    void OnShop(ShopOpened& e) { opened.push_back(e.ShopID); }

protected:
    // Gives the named offer, firing it from its prefab when the profile does not hold it yet. An
    // unknown name or a refused firing throws with the name in the message, so a test stops there
    // instead of working on a null offer.
    Offer& Fired(const char* name) {
        OffersSection& offers = Profile().Store().OffersSection();
        // An offer that is already running is reused and not fired a second time.
        if (Offer* existing = offers.GetByName(name)) return *existing;
        OfferPrefab* prefab = offers.GetPrefabByName(name);
        if (!prefab) throw std::logic_error(std::string("no offer ") + name);
        Offer* offer = offers.Fire(*prefab);
        if (!offer) throw std::logic_error(std::string("not fired ") + name);
        return *offer;
    }
    // Shop IDs in the order their events came. A repeated event adds a second entry, so comparing
    // the whole list also checks the number of events.
    std::vector<std::string> opened;
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
};

TEST_F(OfferWindows, TheFrameCountsDownOnlyForTimedOffersAndRaisesTheShopEventOnce) {
    // Registered before the window is created, because the event is expected as soon as Create
    // returns, with no frame run in between. The cast gives the handler an object pointer of the
    // same class as the member function.
    Profile().EventBus().RegisterHandler<ShopOpened>(
        {static_cast<OfferWindows*>(this), &OfferWindows::OnShop});
    Offer& timed = Fired("noviceEngineer");
    auto window = OfferWindow::Create(timed, false);
    ASSERT_TRUE(window);
    EXPECT_NE(window->timer(), nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"offer_window-noviceEngineer"});
    EXPECT_FALSE(timed.IsNew().Value()) << "opening clears the new mark";
    int texts = 0;
    window->Contaner().EachChildren(
        [&](UI::Element& e) {
            auto* label = dynamic_cast<UI::Label*>(&e);
            // The null check comes first, so an element that is no label adds 0 and its layer is
            // not read. A label at layer 15 or above adds 1, and lower ones are left out.
            texts += label && label->zIndex() >= 15;
        },
        false);
    EXPECT_EQ(texts, 3) << "the designer's line, the ribbon's text and the contents, over the picture";
    window->Close();

    // The counterpart of the timed offer: the window is made the same way, but its timer must be
    // null.
    auto forever = OfferWindow::Create(Fired("vipPilot"), false);
    EXPECT_EQ(forever->timer(), nullptr) << "an offer that never runs out has no count-down";
    forever->Close();
}

// What the cards' buttons do is walked with every other road in StoreRoadsTest.
TEST_F(OfferWindows, TheChoiceOfferHasAGoldCardPerGoldProduct) {
    Offer& offer = Fired("notEnoughGold");
    auto window = OfferWindow::Create(offer, false);
    // Create returns the general window type, so the cast is what proves that this offer got the
    // choice layout.
    auto* choice = dynamic_cast<OneToChooseWindow*>(window.Get());
    ASSERT_NE(choice, nullptr);
    // There is no common take button, since each entry is a card with a button of its own.
    EXPECT_EQ(choice->takeButton(), nullptr);
    ASSERT_GE(choice->productItems().size(), 2u);
    // The three allowed places lie 335 apart around the middle. These values are exact in a float,
    // so the entries can be compared with == and need no tolerance.
    const float centres[] = {-335.0f, 0.0f, 335.0f};
    for (const auto& item : choice->productItems()) {
        const float c = item->center().value;
        EXPECT_TRUE(c == centres[0] || c == centres[1] || c == centres[2]) << c;
        EXPECT_NE(dynamic_cast<ShopGoldItemOffer*>(item.Get()), nullptr)
            << "each entry is the shop's gold card of its product";
    }
    window->Close();
}

TEST_F(OfferWindows, TheJetWindowComparesTheFittingOnTheActiveJetWithTheOfferedOne) {
    auto window = OfferWindow::Create(Fired("condorJet"), false);
    auto* jet = dynamic_cast<OfferJetWindow*>(window.Get());
    ASSERT_NE(jet, nullptr);
    ASSERT_NE(jet->statsBlock(), nullptr);
    const Hangar& hangar = Profile().Hangar();
    const auto& active = hangar.ActiveSlot().Value();
    // Without an active jet there is nothing to compare with, and the slot is dereferenced below.
    ASSERT_TRUE(active);
    // Stays null when no slot holds the jet, and the assertion after the loop then stops the test
    // before the pointer is used.
    const ShipSlot* condor = nullptr;
    for (const auto& slot : hangar.Slots())
        if (slot->Ship().Name == "Condor") condor = slot.Get();
    ASSERT_NE(condor, nullptr);
    const ShipParametrUI& defence = jet->statsBlock()->defenceStat();
    // The expected difference goes through the block's own Difference function, so this checks
    // which jets and which values are fed in. The sign is checked separately below and does not
    // rest on that function.
    EXPECT_EQ(defence.valueDelta(),
              ShipParametrUI::Difference(defence.currentValue(), active->Characteristics().HpKoef,
                                         condor->Characteristics().HpKoef));
    EXPECT_GT(defence.valueDelta(), 0) << "the offered jet is the tougher one";
    window->Close();

    // An offer without a jet must not get the jet window, which shows that the type is chosen by
    // the offer.
    auto plain = OfferWindow::Create(Fired("noviceEngineer"), false);
    EXPECT_EQ(dynamic_cast<OfferJetWindow*>(plain.Get()), nullptr);
    plain->Close();
}

TEST_F(OfferWindows, AScopedWindowBuildsItsTemplateFromTheOfferAndTakesItWithIt) {
    Offer& offer = Fired("comeback");
    auto window = OfferWindow::Create(offer, false);
    auto* scoped = dynamic_cast<ScopedWindow*>(window.Get());
    ASSERT_NE(scoped, nullptr);
    ASSERT_NE(scoped->ScopeGO(), nullptr);
    // A weak reference, so that watching the scope does not itself keep it alive past the closing
    // of the window.
    core::Weak<engine::SceneObject> scope(scoped->ScopeGO());
    int slots = 0;
    std::string left;
    window->Contaner().EachChildren(
        [&](UI::Element& e) {
            // Slots are recognised by a part of their type name, and each match adds 1.
            slots += e.TypeName().find("RewardIconExtended") != std::string::npos;
            auto* label = dynamic_cast<UI::Label*>(&e);
            // Stays empty when no label holds the word, so the comparison with "1 LEFT" below
            // fails in that case too.
            if (label && label->text().find("LEFT") != std::string::npos) left = label->text();
        },
        true);
    EXPECT_EQ(slots, 3) << "one slot per reward of the first product";
    EXPECT_EQ(left, "1 LEFT");
    window->Close();
    Run(0.1);
    // Dead is asked first, so Get is only called while the object still exists. An object that
    // exists but is no longer alive counts as gone as well.
    EXPECT_TRUE(scope.Dead() || !scope.Get()->IsAlive());
}

} // namespace
} // namespace windows_test
