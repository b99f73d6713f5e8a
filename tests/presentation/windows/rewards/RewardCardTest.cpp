// Reward cards by kind: counts, the gold amount, equipment stars and level, name
// fitting, rarity keys, and the kinds that have no card.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/items/ItemRegistry.h"
#include "presentation/windows/rewards/RewardCard.h"
#include "presentation/windows/rewards/RewardCardKinds.h"
#include "support/LogGuard.h"
#include "ui/text/label/Label.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using RewardCards = WindowsFixture;

constexpr int kLayer = 14;

// The texts of the card's labels, by element name.
std::string TextOf(const RewardCard& card, const std::string& name) {
    auto* label = dynamic_cast<UI::Label*>(card.GetChild(name));
    return label ? label->text() : "<none>";
}

// Both bounds are the same, which leaves nothing to draw and fixes the figure on the card.
core::Ref<Reward> Stars(int count) {
    return core::Make<Reward_Stars>(1, ItemRarity::Common, RewardType::Silver, count, count, nullptr);
}

TEST_F(RewardCards, AmountsShowTheirCountFromTwoOn) {
    struct Case {
        core::Ref<Reward> reward;
        std::string count;
    };
    // A single star or crate has no count label at all. Stars show the bare number, while
    // resources and crates put an x before it.
    const std::vector<Case> cases{
        {Stars(1), "<none>"},
        {Stars(3), "3"},
        {core::Make<Reward_Resources>(2, ItemRarity::Common, ResourceID::Condensator, 3, 5, nullptr), "x3"},
        {CrateRewardPrefab(3, ItemRarity::Rare, Profile().CratesData().GetCrateData(501), 1).CreateReward(),
         "<none>"},
        {CrateRewardPrefab(4, ItemRarity::Rare, Profile().CratesData().GetCrateData(501), 2).CreateReward(),
         "x2"},
    };
    for (const Case& c : cases) {
        auto card = RewardCard::Create(c.reward, kLayer);
        ASSERT_TRUE(card);
        EXPECT_EQ(TextOf(*card, "Count Label"), c.count) << card->reward().Name();
        EXPECT_TRUE(card->is3d());
        EXPECT_EQ(card->layer(), kLayer);
        EXPECT_EQ(card->nameLabel().layer(), kLayer) << "every element is drawn by the scene's camera";
    }
}

TEST_F(RewardCards, GoldShowsItsAmountInPlaceOfTheDescription) {
    // Equal bounds fix the amount at 120, so the label can be compared with an exact text.
    auto card =
        RewardCard::Create(GoldRevardPrefab(7, ItemRarity::Elite, 120, 120, nullptr).CreateReward(), kLayer);
    ASSERT_TRUE(card);
    EXPECT_EQ(TextOf(*card, "Gold Label"), "120");
    // The description label still exists on a gold card, but its text is empty.
    EXPECT_EQ(card->descriptionLabel().text(), "");
    EXPECT_EQ(card->rarityLabel().text(), "ELITE") << "item.rarity.4";
}

TEST_F(RewardCards, EquipmentShowsItsTierStarsFromTheRightAndLevelOne) {
    auto reward =
        core::Make<Reward_Equipment>(5, ItemRarity::Rare, ItemID(40), ItemTier::tier_3, Profile().Items());
    auto card = RewardCard::Create(reward, kLayer);
    ASSERT_TRUE(card);
    ASSERT_TRUE(dynamic_cast<ArmorRewardCad*>(card.Get()));
    // Distances from the right edge, 0.9 apart, so star 1 is the rightmost. The stars are named
    // from 1 and the array counts from 0, hence the i - 1 below.
    const float rights[] = {0.15f, 1.05f, 1.95f};
    for (int i = 1; i <= 3; ++i) {
        UI::Element* star = card->GetChild("star " + std::to_string(i));
        ASSERT_NE(star, nullptr) << i;
        EXPECT_NEAR(star->right().value, rights[i - 1], 1e-4f);
    }
    // A tier 3 piece has three stars and no more.
    EXPECT_EQ(card->GetChild("star 4"), nullptr);
    EXPECT_EQ(TextOf(*card, "_levelValue"), "1");
    // Only the presence of the value is checked, as the number itself depends on the item's data.
    // Armour and drone cards use the same element name for the caption, so the text is what tells
    // them apart.
    EXPECT_NE(card->GetChild("_damageValue"), nullptr);
    EXPECT_EQ(TextOf(*card, "_damageLabel"), "ARMOUR");
}

TEST_F(RewardCards, APlainDroneBayHasTheCaptionWithoutAValue) {
    // The machine-gun bay attacks; a bay without an attack kind shows no number.
    auto attack =
        core::Make<Reward_Equipment>(5, ItemRarity::Rare, ItemID(50), ItemTier::tier_1, Profile().Items());
    auto card = RewardCard::Create(attack, kLayer);
    // Proves both that a card was made and that it is the drone kind, since an empty result would
    // fail the cast as well.
    ASSERT_TRUE(dynamic_cast<DroneRewardCad*>(card.Get()));
    EXPECT_EQ(TextOf(*card, "_damageLabel"), "DAMAGE");
}

TEST_F(RewardCards, KindsWithoutACardGiveNone) {
    EXPECT_FALSE(RewardCard::Create(nullptr, kLayer));
    // The reward itself can be built with an id that has no template. Create is where that shows,
    // and it answers with an empty reference, as it does for a null reward.
    auto missing =
        core::Make<Reward_Equipment>(6, ItemRarity::Rare, ItemID(999), ItemTier::tier_1, Profile().Items());
    EXPECT_FALSE(RewardCard::Create(missing, kLayer)) << "no template for the id";
}

TEST_F(RewardCards, AWideNameShrinksAndMovesDownByWhatItGaveUp) {
    // The starting size is 0.85. At 14.2 the label is twice the 7.1 used in the second half, so
    // the size must halve: 0.85 * 7.1 / 14.2 = 0.425.
    auto label = UI::New<UI::Label>(UI::Unit(0.85f, UI::UnitType::pixel));
    // Autosizing is off so that the label keeps the width and height given below and does not
    // follow its text.
    label->SetAutosize(false, false);
    label->Width(UI::Unit(14.2f, UI::UnitType::pixel))
        .Height(UI::Unit(1.0f, UI::UnitType::pixel))
        .AppendToRoot();
    // A frame is run first so that the label is laid out before FitName works on it.
    Frame();
    RewardCard::FitName(*label);
    EXPECT_NEAR(label->fontParams.charSize().value, 0.425f, 1e-4f);
    // No top was set on this label, so the value comes from FitName itself.
    EXPECT_NEAR(label->top().value, 7.115f, 1e-4f);

    // The first fitting left the label at the smaller size, so the full size is restored before
    // the second case.
    label->SetFontSize(UI::Unit(0.85f, UI::UnitType::pixel));
    label->Width(UI::Unit(7.1f, UI::UnitType::pixel)).Top(UI::Unit(6.86f, UI::UnitType::pixel));
    Frame();
    // The limiting case: at a width of exactly 7.1 the name still fits and must keep its size.
    RewardCard::FitName(*label);
    EXPECT_NEAR(label->fontParams.charSize().value, 0.85f, 1e-4f);
    label->Remove();
}

} // namespace
} // namespace windows_test
