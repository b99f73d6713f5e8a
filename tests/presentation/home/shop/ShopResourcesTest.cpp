// The resources tab: how its blocks lay cards out, what the packs show, and what
// buying uranium for gold grants, spends and refuses.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/home/shop/ShopGoldBlock.h"
#include "presentation/home/shop/ShopItemBlock.h"
#include "presentation/home/shop/ShopResources.h"
#include "presentation/home/shop/ShopUranBlock.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "presentation/windows/shop/ShopGoldItemInap.h"
#include "presentation/windows/shop/ShopUranItem.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// Checks the layout functions alone, without a profile or a GUI. Cards stand 384 apart and rows
// 550 apart, the first row at 200, so the height is 200 plus 550 for each row begun: 3 cards give
// 750, and 4 already give 1300.
TEST(ShopItemBlockLayout, RowsOfThreeWithTheLastRowCentredAndCounted) {
    struct Case {
        int count;
        std::vector<ShopItemBlock::Place> places;
        float height;
    };
    // The last row is centred on what it holds. With 5 cards two are left over, so cards 3 and 4
    // stand at -192 and 192; with 4 cards the single one left stands at 0. A full last row, as
    // with 6, uses the same three columns as the first.
    const std::vector<Case> cases{
        {3, {{-384, 200}, {0, 200}, {384, 200}}, 750},
        {5, {{-384, 200}, {0, 200}, {384, 200}, {-192, 750}, {192, 750}}, 1300},
        {4, {{-384, 200}, {0, 200}, {384, 200}, {0, 750}}, 1300},
        {6, {{-384, 200}, {0, 200}, {384, 200}, {-384, 750}, {0, 750}, {384, 750}}, 1300},
        {1, {{0, 200}}, 750},
    };
    for (const Case& c : cases) {
        // Each case must list as many places as its count, because the index below is not checked.
        for (int i = 0; i < c.count; ++i) {
            const auto place = ShopItemBlock::PlaceOf(i, c.count);
            EXPECT_FLOAT_EQ(place.center, c.places[static_cast<size_t>(i)].center)
                << c.count << " cards, card " << i;
            EXPECT_FLOAT_EQ(place.top, c.places[static_cast<size_t>(i)].top)
                << c.count << " cards, card " << i;
        }
        EXPECT_FLOAT_EQ(ShopItemBlock::HeightFor(c.count), c.height) << c.count << " cards";
    }
}

class ShopResourcesTab : public HomeFixture {
public:
    void OnGold(GoldSpended& e) { spent.push_back(e.Target); }

protected:
    void SetUp() override {
        HomeFixture::SetUp();
        if (IsSkipped()) return;
        Profile().EventBus().RegisterHandler<GoldSpended>({this, &ShopResourcesTab::OnGold});
        // The tab is built over the profile's store, so the base SetUp must have run before this.
        tab = UI::New<ShopResources>(Profile().Store());
        tab->AppendToRoot();
        tab->Appear();
        Run(0.5);
    }
    void TearDown() override {
        PopUpWindow::CloseAll();
        // Closing one window may bring up another, so this goes on until none is active. It relies
        // on Close taking the window out of ActiveWindow at once; otherwise the loop would not
        // end.
        while (SceneOverridedWindow::ActiveWindow())
            SceneOverridedWindow::ActiveWindow()->Close();
        tab.Reset();
        HomeFixture::TearDown();
    }
    ShopUranItem& Pack(int index) const {
        // Throws on a bad index, or on a card that is not a uranium pack.
        return dynamic_cast<ShopUranItem&>(*tab->uranBlock().itemsList().at(static_cast<size_t>(index)));
    }
    // Read from the profile's storage and not from a card, so the tests see what was really
    // granted.
    int Uranium() const { return Profile().Inventory().Storage().GetResource(ResourceID::Uranium)->Count(); }

    core::Ref<ShopResources> tab;
    std::vector<std::string> spent;
};

TEST_F(ShopResourcesTab, PacksShowTheirAmountsPricesAndMarks) {
    ASSERT_EQ(tab->uranBlock().itemsList().size(), 3u);
    // The packs get cheaper by the unit: 100 / 10 is 10 gold, 200 / 25 is 8 and 500 / 100 is 5.
    // The two that undercut the first carry a sale mark, and only the last has the second mark as
    // well.
    const int uranium[] = {10, 25, 100}, price[] = {100, 200, 500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pack(i).count(), uranium[i]);
        EXPECT_EQ(Pack(i).price(), price[i]);
        EXPECT_EQ(Pack(i).titleLabel().text(), std::to_string(uranium[i]));
    }
    EXPECT_FALSE(Pack(0).saleMark());
    EXPECT_FALSE(Pack(0).mark());
    EXPECT_TRUE(Pack(1).saleMark());
    EXPECT_FALSE(Pack(1).mark());
    EXPECT_TRUE(Pack(2).saleMark());
    ASSERT_TRUE(Pack(2).mark());
    EXPECT_EQ(Pack(2).markLabel()->text(), "BEST VALUE");
    // The mark's back holds its whole text.
    EXPECT_GE(Pack(2).markBack()->v2Size().x, Pack(2).markLabel()->fontParams.calculatedSize.x);

    // The expectations for gold come from the store's own lots, so a change to the lots does not
    // break the test as long as the cards follow.
    const auto& lots = Profile().Store().Currency().GoldLots();
    ASSERT_EQ(tab->goldBlock().itemsList().size(), lots.size());
    for (size_t i = 0; i < lots.size(); ++i) {
        auto& card = dynamic_cast<ShopGoldItemInap&>(*tab->goldBlock().itemsList()[i]);
        EXPECT_EQ(card.count(), lots[i]->Count());
        const int sale = lots[i]->SalePercent();
        // Only a sale strictly between 0 and 100 percent is marked; both ends count as no sale.
        EXPECT_EQ(card.saleMark(), sale > 0 && sale < 100) << "pack " << i;
        EXPECT_EQ(card.mark(), lots[i]->Flags() != InapFlags::None) << "pack " << i;
    }
    // The block's height follows the same row rule as the layout test: 6 lots would make two rows
    // and 1300.
    EXPECT_FLOAT_EQ(tab->goldBlock().height().value, ShopItemBlock::HeightFor(static_cast<int>(lots.size())));
}

// A bare card, for its marks alone.
class MarkedCard : public ShopItem {
public:
    using ShopItem::ShopItem;
};

TEST_F(ShopResourcesTab, MarkBacksFitTheirTextAtTheCardsScale) {
    // The measured size is divided by the point scale, which brings it into the unit in which the
    // backs' widths are given.
    auto points = [](const UI::Label& label) {
        return label.fontParams.calculatedSize.x / UI::Metrics::pointScale;
    };
    struct Case {
        float scale;
        const char* mark;
        bool shrinks; // the text is wider than the 300-point room at full size
    };
    const Case cases[] = {
        {1.0f, "shop.mark.popular", false},
        {0.91f, "shop.mark.popular", false},
        {1.0f, "crate.desc.military", true},
        {0.91f, "crate.desc.military", true},
    };
    for (const Case& c : cases) {
        auto card = UI::New<MarkedCard>(c.scale);
        card->AppendTo(*tab);
        card->SetSaleMark(20.0f);
        card->SetMark(c.mark);
        Run(0.2);
        const UI::Label& sale = *card->saleMarkLabel();
        // The sale back is the text plus 20 points, all scaled: a text of 80 points gives 100 at
        // full scale and 91 at 0.91.
        EXPECT_NEAR(card->saleMarkBack()->width().value, c.scale * (points(sale) + 20.0f), 0.5f)
            << c.mark << " at " << c.scale;

        const UI::Label& flag = *card->markLabel();
        const float back = card->markBack()->width().value;
        if (c.shrinks) {
            // A long text is shrunk to its room of 300 points, which scales with the card: 273
            // points at 0.91.
            EXPECT_NEAR(points(flag), 300.0f * c.scale, 3.0f) << c.mark << " at " << c.scale;
            // Follows the shrunk text but never counts it as less than 200 points. At full scale
            // that is 300 + 20 = 320; at 0.91 it is 273 * 0.91 + 20, about 268.4.
            EXPECT_NEAR(back, std::max(points(flag), 200.0f) * c.scale + 20.0f, 3.0f)
                << c.mark << " at " << c.scale;
        } else {
            // A text that fits at full size leaves the back at its sprite's width.
            EXPECT_NEAR(Tarvok::GUI::LabelExtention::FontSizePoints(flag), 32.0f * c.scale, 0.01f) << c.scale;
            // The sprite's width only scales here: 260 at full size, 236.6 at 0.91.
            EXPECT_NEAR(back, 260.0f * c.scale, 0.5f) << c.mark << " at " << c.scale;
        }
        // Taken off before the next case, so that the cards do not pile up on the tab.
        card->Remove();
    }
}

TEST_F(ShopResourcesTab, GoldBuysUraniumOnlyWhenItCoversThePrice) {
    const int before = Uranium();
    // The pack costs 200, so 199 is the largest balance that must still be refused.
    Profile().Consumables().AddGold(199, "test");
    // Runs the card's action directly, so neither the card's position nor a touch plays a part in
    // the result.
    Pack(1).TapAction();
    Run(0.3);
    PopUpWindow* gate = PopUpWindow::Current();
    EXPECT_TRUE(dynamic_cast<GoldNotEnoughWindow*>(gate) || dynamic_cast<GoldNotEnoughWindowOffer*>(gate));
    EXPECT_EQ(Uranium(), before);
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 199);
    EXPECT_TRUE(spent.empty());

    // Brings the balance to exactly 200: an amount equal to the price is enough and leaves 0. The
    // refusal's window has not been closed by the test, so the check below also shows that the
    // purchase clears it away.
    Profile().Consumables().AddGold(1, "test");
    Pack(1).TapAction();
    Run(0.3);
    EXPECT_EQ(Uranium(), before + 25);
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 0);
    // A single entry, so the refused attempt left no spending behind.
    EXPECT_EQ(spent, std::vector<std::string>{"Shop.Uranium"});
    EXPECT_EQ(PopUpWindow::Current(), nullptr) << "the purchase closes the pop-ups";
    EXPECT_NE(dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow()), nullptr)
        << "the reward window shows what was granted";
}

} // namespace
} // namespace home_test
