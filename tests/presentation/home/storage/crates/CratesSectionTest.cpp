// The storage's crates tab over the baked hall: the strip of slot cards, what a
// pick shows and publishes, and what the bought-crates bar opens, grants and asks.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "engine/scene/SceneObject.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shop/ShopCrateOffer.h"
#include "presentation/home/shop/ShopCrates.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/home/shop/SmallCrateItem.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/storage/crates/AdsCretaOpenBar.h"
#include "presentation/home/storage/crates/BuyableChestSlot.h"
#include "presentation/home/storage/crates/BuyableOpenBar.h"
#include "presentation/home/storage/crates/CrateSlotUI.h"
#include "presentation/home/storage/crates/CratesSection.h"
#include "presentation/home/storage/crates/CreateTitle.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "services/advertisement/MediationAds.h"
#include "support/LogGuard.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// Puts the storage page on screen before each test and finds its parts afresh on every call.
// Crates() is a live lookup: it casts whatever section the storage shows now, so it throws
// std::bad_cast while another storage tab is open. CardOf() and PickBought() go through it and
// share that precondition.
class CratesTab : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // A skip inside the base SetUp only returns from that function. Without this check the
        // code below would go on with no profile and no home to open.
        if (IsSkipped()) return;
        OpenHome();
        Screen().SwitchToPage(HomeScreen::Storage);
        Run(0.7);
    }
    void TearDown() override {
        // Windows are closed while the home and the profile still exist, since the base TearDown
        // drops both. The loop asks for the active window again after every Close, so windows that
        // come up one after another are closed as well. It ends only when no scene window is
        // active.
        PopUpWindow::CloseAll();
        while (SceneOverridedWindow::ActiveWindow())
            SceneOverridedWindow::ActiveWindow()->Close();
        HomeFixture::TearDown();
    }
    CratesSection& Crates() const {
        auto& storage = static_cast<StorageSection&>(Screen().page(HomeScreen::Storage));
        return dynamic_cast<CratesSection&>(*storage.currentSection());
    }
    CrateSlotUI& CardOf(const ChestSlot& slot) const {
        // Cards are matched by the slot's address, so the slot has to come from the profile this
        // home was opened on. An equal slot from elsewhere finds nothing and ends in the throw.
        for (const auto& card : Crates().SlotsUI())
            if (&card->Slot() == &slot) return *card;
        throw std::logic_error("no card");
    }
    BuyableSlot& Bought(int index) const {
        // The index counts in the profile's whole slot list, where 0 is the advert's slot, so
        // bought slots start at 1. An index out of range throws from at(), a slot of another kind
        // throws from the cast, and either one fails the test at once.
        return dynamic_cast<BuyableSlot&>(*Profile().Crates().Slots().at(static_cast<size_t>(index)));
    }
    BuyableOpenBar& PickBought(int index) {
        // Selects directly, without a touch. The tab keeps one bar at a time, so the returned
        // reference is good only until another card is picked.
        Crates().Select(CardOf(Bought(index)));
        Run(0.3);
        return dynamic_cast<BuyableOpenBar&>(*Crates().OpenBar().Value());
    }
};

TEST_F(CratesTab, EverySlotHasACardAndTheFirstIsPickedWithItsBarAndCrate) {
    CratesSection& tab = Crates();
    const auto& slots = Profile().Crates().Slots();
    ASSERT_EQ(tab.SlotsUI().size(), slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        // Compares addresses: card k must show the very slot at place k of the profile, so the
        // strip keeps the profile's order.
        EXPECT_EQ(&tab.SlotsUI()[k]->Slot(), slots[k].Get());
        // Cards start at 78 and stand 313 apart, which puts the first three at 78, 391 and 704.
        EXPECT_FLOAT_EQ(tab.SlotsUI()[k]->left().value, 78.0f + 313.0f * static_cast<float>(k));
    }
    // The scroll length is the place where the next card would start plus 35 at the end, turned
    // from points into scaled units. Five slots, for example, give 78 + 1565 + 35 = 1678 points
    // before scaling.
    EXPECT_FLOAT_EQ(tab.scrollingZone().scrollingZoneSize(),
                    (78.0f + 313.0f * static_cast<float>(slots.size()) + 35.0f) * UI::Metrics::pointScale);
    EXPECT_EQ(tab.selectedSlot(), tab.SlotsUI().front().Get());
    ASSERT_TRUE(tab.OpenBar().Value());
    EXPECT_EQ(tab.OpenBar().Value()->parentNode(), &tab);
    EXPECT_NE(dynamic_cast<AdsCretaOpenBar*>(tab.OpenBar().Value().Get()), nullptr)
        << "slot 0 is the advert's";
    // The title must hold the slot's own crate object, hence the comparison of addresses.
    EXPECT_EQ(tab.title().currentCrate(), &slots.front()->Crate());
    ASSERT_NE(tab.chestsHolder(), nullptr);
    EXPECT_EQ(tab.chestsHolder()->ChildCount(), 1) << "the picked crate stands in the hall";
}

// The strip is wider than the screen: a finger dragged across a card scrolls it and picks
// nothing.
TEST_F(CratesTab, ADragAcrossTheCardsScrollsTheStrip) {
    CratesSection& tab = Crates();
    const CrateSlotUI* picked = tab.selectedSlot();
    // The drag starts on a card that is not the picked one. Were the touch taken for a tap, the
    // selection would change and the last check would catch it.
    const core::Vec2 from = CentreOf(CardOf(Bought(2)));
    Frame({Finger(0, engine::TouchPhase::Began, from)});
    // One step of 20 a frame to the left makes 240 after twelve frames. The finger is then lifted
    // at the same 240, so the release adds no jump of its own.
    for (int step = 1; step <= 12; ++step)
        Frame({Finger(0, engine::TouchPhase::Moved, from - core::Vec2(20.0f * float(step), 0.0f))});
    Frame({Finger(0, engine::TouchPhase::Ended, from - core::Vec2(240.0f, 0.0f))});
    Run(0.5);
    // Only the size of the offset counts here, not its sign. Asking for 50 out of 240 leaves the
    // exact scroll distance open.
    EXPECT_GT(std::abs(tab.scrollingZone().scrollOffset()), 50.0f) << "the strip follows the finger";
    EXPECT_EQ(tab.selectedSlot(), picked) << "a drag is no tap";
}

TEST_F(CratesTab, ATapPicksACardAndTheNewBarIsPublishedOnceItIsOnTheTab) {
    CratesSection& tab = Crates();
    // A weak reference lets the test ask about the old bar later without keeping it alive. Both
    // outcomes are accepted below: already destroyed, or still held somewhere but removed from the
    // tree.
    core::Weak<CretaOpenBar> first(tab.OpenBar().Value().Get());
    // The record is shared with the handler because the binding lasts as long as the tab, which
    // outlives this test's body. A handler that referred to a local vector could write to it after
    // it had gone.
    auto attached = std::make_shared<std::vector<bool>>();
    // For every bar published, notes whether it was already a child of the tab at that moment.
    // Empty publications are passed over.
    Tarvok::GUI::BindWhileAlive<core::Ref<CretaOpenBar>>(
        tab, tab.OpenBar(), [attached, &tab](const core::Ref<CretaOpenBar>& bar) {
            if (bar) attached->push_back(bar->parentNode() == &tab);
        });
    // Forgets whatever was noted while binding, so that only the tap below is counted.
    attached->clear();

    Tap(CentreOf(CardOf(Bought(2))));
    Run(0.5);
    auto* bar = dynamic_cast<BuyableOpenBar*>(tab.OpenBar().Value().Get());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(!first || first->IsRemoved()) << "one bar at a time";
    // Exactly one entry, and it is true. A bar published before it was attached would leave false,
    // and publishing it twice would leave two entries.
    EXPECT_EQ(*attached, std::vector<bool>{true});
    EXPECT_EQ(&bar->BuyableSlot(), &Bought(2));
    EXPECT_EQ(tab.selectedSlot(), &CardOf(Bought(2)));
    EXPECT_EQ(tab.title().currentCrate(), &Bought(2).Crate());
    // The old crate is counted out only after one more frame.
    Frame();
    EXPECT_EQ(tab.chestsHolder()->ChildCount(), 1) << "the earlier crate has gone";
}

// The purchase pop-up's way to the storage lands on the crate just bought, its card in
// full view of the strip, whichever tab and card the storage showed before.
TEST_F(CratesTab, TheWayFromAPurchaseLandsOnTheBoughtCrate) {
    // Both currencies are filled once for the eight purchases below, four slots times two starting
    // tabs.
    Profile().Consumables().AddGold(100000, "test");
    Profile().Consumables().AddStars(100000, "test");
    auto& storage = static_cast<StorageSection&>(Screen().page(HomeScreen::Storage));
    auto& shop = dynamic_cast<ShopSection&>(Screen().page(HomeScreen::Shop));
    // The order moves both ways along the strip, from slot 1 to 4, back to 2 and on to 3, so the
    // landing has to scroll in either direction.
    for (int index : {1, 4, 2, 3}) {
        for (int before : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "slot " << index << ", storage on tab " << before);
            Screen().SwitchToPage(HomeScreen::Storage);
            Run(0.7);
            // The menu's button and the section are set by separate calls, so both are given the
            // same index to keep them in step.
            storage.StorageMenu().SelectButton(before);
            storage.SwitchSection(before);
            Run(1.5);
            // Puts the pick back on the first card, so that the selection left by an earlier round
            // cannot pass for the landing. On tab 2 the crates section is not the current one and
            // Crates() would throw.
            if (before == 0) Crates().Select(*Crates().SlotsUI().front());
            Screen().SwitchToPage(HomeScreen::Shop);
            Run(0.7);
            shop.storageMenu().SelectButton(ShopSection::kCratesTab);
            shop.SwitchSection(ShopSection::kCratesTab);
            Run(1.0);
            auto* crates = dynamic_cast<ShopCrates*>(shop.currentSection());
            ASSERT_NE(crates, nullptr);
            // The slot may be on the large offer or on one of the small cards, so both places are
            // searched by address. If neither holds it, nothing is bought and the check for the
            // purchase window fails.
            if (&crates->crateOffer()->slot() == &Bought(index)) {
                crates->crateOffer()->BuyAction();
            } else {
                for (const auto& card : crates->crates())
                    if (&card->slot() == &Bought(index)) card->BuyAction();
            }
            Run(0.5);
            auto* bought = dynamic_cast<CratePurshasedWindow*>(PopUpWindow::Current());
            ASSERT_NE(bought, nullptr);
            // The way to the storage is taken through a real tap on the pop-up's button, so the
            // button's place on screen is tested too.
            Tap(CentreOf(bought->goToStorageButton()));
            Run(2.5);
            EXPECT_EQ(Screen().pageSlider().curentPageIndex(), HomeScreen::Storage);
            // Checked before Crates() is called, so that landing on another tab fails with a
            // message and not with a thrown cast.
            ASSERT_NE(dynamic_cast<CratesSection*>(storage.currentSection()), nullptr);
            ASSERT_NE(Crates().selectedSlot(), nullptr);
            EXPECT_EQ(&Crates().selectedSlot()->Slot(), &Bought(index));
            auto* bar = dynamic_cast<BuyableOpenBar*>(Crates().OpenBar().Value().Get());
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(&bar->BuyableSlot(), &Bought(index));
            EXPECT_EQ(Crates().title().currentCrate(), &Bought(index).Crate());
            const UI::StyleRect strip = Crates().scrollingZone().cropRect();
            const CrateSlotUI& card = *Crates().selectedSlot();
            // Both corners of the card are turned into screen coordinates to be compared with the
            // strip's crop rectangle. The left and the right edge must both be inside, so a card
            // cut off at one side fails.
            const core::Vec2 at = card.ToScreen(card.v2Position());
            const core::Vec2 end = card.ToScreen(card.v2Position() + card.v2Size());
            EXPECT_GE(at.x, strip.left);
            EXPECT_LE(end.x, strip.right);
        }
    }
}

TEST_F(CratesTab, ABoughtCrateShowsOnItsCardAtOnce) {
    BuyableSlot& slot = Bought(1);
    auto& card = dynamic_cast<BuyableChestSlot&>(CardOf(slot));
    EXPECT_EQ(card.countLabel().text(), std::to_string(slot.Count().Value()));
    // No frame runs between this call and the next check, so the label has to be updated within
    // the change of the count itself.
    slot.IncrementCount(3);
    EXPECT_EQ(card.countLabel().text(), std::to_string(slot.Count().Value()));
}

TEST_F(CratesTab, TooFewCratesAskForTheMissingOnesAndEnoughOpenAndGrant) {
    BuyableSlot& slot = Bought(1);
    // The numbers in the cases below are worked out for a stack of ten; another size in the
    // configuration would make them wrong.
    ASSERT_EQ(slot.StackSize(), 10);
    BuyableOpenBar& bar = PickBought(1);
    ASSERT_EQ(slot.Count().Value(), 0);
    struct Case {
        int crates;
        bool stack;
        int asked;
    };
    // The crates of each case are added to what is already there: 0, 0 and then 7. One crate asked
    // of none leaves 1 to buy, a stack of ten asked of none leaves 10, and a stack asked of 7
    // leaves 10 - 7 = 3.
    for (const Case& c : {Case{0, false, 1}, Case{0, true, 10}, Case{7, true, 3}}) {
        slot.IncrementCount(c.crates);
        bar.OpenCratesStack(c.stack ? slot.StackSize() : 1);
        auto* window = dynamic_cast<CratesNotEnoughWindow*>(PopUpWindow::Current());
        ASSERT_NE(window, nullptr) << c.crates << " crates";
        // The window's price covers only the crates still to be bought, not the whole stack: three
        // times the price in the last case.
        EXPECT_EQ(window->stackPrice(), c.asked * slot.Price()) << c.crates << " crates";
        // The window is closed in each round, so the next Current() can only find the one that
        // round opened.
        PopUpWindow::CloseAll();
        Run(0.2);
    }
    // Seven is just what the cases added, so the refused openings have taken no crate.
    ASSERT_EQ(slot.Count().Value(), 7);

    bar.OpenCratesStack(1);
    Run(0.2);
    EXPECT_EQ(slot.Count().Value(), 6);
    auto* shown = dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(shown, nullptr);
    // The first reward window is closed so that the check at the end proves a second one was
    // opened.
    shown->Close();
    Run(0.5);

    // Six crates are left after the single opening, and four more make exactly one stack.
    slot.IncrementCount(4);
    bar.OpenCratesStack(slot.StackSize());
    Run(0.2);
    EXPECT_EQ(slot.Count().Value(), 0) << "a stack takes ten at once";
    EXPECT_NE(dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow()), nullptr);
}

TEST_F(CratesTab, AStackThatGuaranteesARarityNamesItInItsColour) {
    BuyableSlot& slot = Bought(3);
    // Guards the test's own premise: this slot's stack has to guarantee a rarity of 2 or higher,
    // otherwise there may be no label to read.
    ASSERT_GE(static_cast<int>(slot.StackGarant()), 2);
    BuyableOpenBar& bar = PickBought(3);
    ASSERT_NE(bar.garantLabel(), nullptr);
    // Elite is expected in ff00ff, and every other rarity let through by the check above in
    // 00ff00.
    const std::string colour = slot.StackGarant() == ItemRarity::Elite ? "ff00ff" : "00ff00";
    EXPECT_NE(bar.garantLabel()->text().find("<* c:" + colour + ";>"), std::string::npos)
        << bar.garantLabel()->text();
    // A placeholder still in the text would mean the rarity's name was never put into the
    // localized string.
    EXPECT_EQ(bar.garantLabel()->text().find("{0}"), std::string::npos);
}

// Answers with default placements and no delay between rewarded videos, so timing from the advert
// settings does not enter the test.
class FakeAdsConfig : public Nimbra::Advertisement::IAdvertisementConfigProvider {
public:
    Nimbra::Advertisement::RewardedPlacementConfig GetRewardPlacement(std::string_view) const override {
        return {};
    }
    Nimbra::Advertisement::InterstatialPlacementConfig
    GetInterstatialPlacement(std::string_view) const override {
        return {};
    }
    int GetRewardDelay() const override { return 0; }
    Nimbra::Events::FEventHandler<>& OnConfigurationChanged() override { return changed; }
    Nimbra::Events::FEventHandler<> changed;
};

// Stands in for the advert network: it notes which placement was asked for and reports nothing
// back. Whether an advert was skipped or watched to the end is decided by the test, which calls
// the rewarded object itself.
class FakeMediation : public Nimbra::Advertisement::IMediationService {
public:
    void SetConsent(bool) override {}
    void Init(const std::string&, const std::vector<std::string>&) override {}
    void OnApplicationPause(bool) override {}
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo(const std::string& placement) override { shown.push_back(placement); }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    Nimbra::Advertisement::MediationReports& Reports() override { return reports; }
    Nimbra::Advertisement::MediationReports reports;
    std::vector<std::string> shown;
};

TEST_F(CratesTab, AnAdvertOpensTheFreeCrateOnlyWhenWatchedEvenAfterItsBarHasGone) {
    FakeAdsConfig config;
    auto service = core::Make<FakeMediation>();
    auto& rewarded = Nimbra::Advertisement::MediationAds::Create("key", true, config, service).Rewarded();
    // Set by hand because the fake's LoadRewardedVideo does nothing and would never announce a
    // loaded video.
    rewarded.SetReady(true);
    auto& ads = dynamic_cast<AdsIntervalSlot&>(*Profile().Crates().Slots().front());
    auto* bar = dynamic_cast<AdsCretaOpenBar*>(Crates().OpenBar().Value().Get());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(ads.IsReadyToOpen());
    EXPECT_TRUE(bar->ready());

    bar->ShowAds();
    ASSERT_EQ(service->shown, std::vector<std::string>{"FreeChestSlot"});
    rewarded.ViewSkiped();
    Run(0.2);
    EXPECT_TRUE(ads.IsReadyToOpen()) << "a skipped advert grants nothing";
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);

    Run(0.5);
    bar->ShowAds();
    ASSERT_EQ(service->shown.size(), 2u);
    // From here the raw pointer to the bar must not be used again. Completion is reported with no
    // advert bar on the tab, so the grant cannot depend on one.
    Crates().Select(CardOf(Bought(1))); // the bar goes while the advert plays
    Frame();
    rewarded.Complited("FreeChestSlot");
    Run(0.2);
    EXPECT_FALSE(ads.IsReadyToOpen());
    EXPECT_FALSE(ads.IsReady().Value());
    EXPECT_NE(dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow()), nullptr);

    SceneOverridedWindow::ActiveWindow()->Close();
    Run(0.5);
    // Picking the advert's slot again builds a new bar, which has to take its waiting state from
    // the slot and not from the bar that was removed.
    Crates().Select(*Crates().SlotsUI().front());
    Run(0.3);
    auto* cooling = dynamic_cast<AdsCretaOpenBar*>(Crates().OpenBar().Value().Get());
    ASSERT_NE(cooling, nullptr);
    EXPECT_FALSE(cooling->ready()) << "the bar counts down to the next free crate";
}

} // namespace
} // namespace home_test
