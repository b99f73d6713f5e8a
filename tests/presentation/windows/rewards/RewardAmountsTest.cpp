// The figure a reward shows is what the wallet gains: crates opened one at a time and
// in stacks, and the rewards a battle finds, merged as the battle merges them, over
// many seeds of the shared random source, read off the cards and icons the player sees.
#include "presentation/windows/support/WindowsFixture.h"

#include "core/json/JsonReader.h"
#include "core/math/Random.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/RewardFactory.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/simulation/core/LevelProgress.h"
#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/windows/rewards/RewardCard.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using RewardAmounts = WindowsFixture;

constexpr int kSeeds = 40;

// The number a label shows ("x73" reads 73); a card without a count label shows one.
int FigureOf(const UI::Label* label) {
    if (!label) return 1;
    std::string digits;
    for (char c : label->text())
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == '-')
            return -1; // a range is no figure
    return digits.empty() ? -1 : std::stoi(digits);
}

int CardFigure(const core::Ref<Reward>& reward) {
    core::Ref<RewardCard> card = RewardCard::Create(reward, 14);
    if (!card) return -1;
    const char* name = dynamic_cast<const Reward_Gold*>(reward.Get()) ? "Gold Label" : "Count Label";
    return FigureOf(dynamic_cast<UI::Label*>(card->GetChild(name)));
}

int IconFigure(const core::Ref<Reward>& reward) {
    core::Ref<Tarvok::Common::RewardIconCompact> icon =
        Tarvok::Common::RewardIconCompact::Create(reward, 1.0f);
    return FigureOf(icon->infoLabel());
}

// What the player holds of the kind a reward grants.
int Held(GameProgress& profile, const Reward& reward) {
    if (dynamic_cast<const Reward_Stars*>(&reward)) return profile.Consumables().Stars().Value();
    if (dynamic_cast<const Reward_Gold*>(&reward)) return profile.Consumables().Gold().Value();
    if (auto* resource = dynamic_cast<const Reward_Resources*>(&reward)) {
        ItemResourse* item = profile.Inventory().Storage().GetResource(resource->Resource());
        return item ? item->Count() : 0;
    }
    if (auto* crate = dynamic_cast<const Reward_Crate*>(&reward)) {
        auto* slot = dynamic_cast<BuyableSlot*>(profile.Crates().GetSlotByCrateUid(crate->CrateUid()));
        return slot ? slot->Count().Value() : 0;
    }
    return -1;
}

// Grants the reward and says how much the wallet rose by; -1 for a kind not counted.
// Resources are spent down first, so the stack's cap never holds a grant back.
int Gain(GameProgress& profile, const core::Ref<Reward>& reward, const char* source) {
    if (auto* resource = dynamic_cast<const Reward_Resources*>(reward.Get()))
        if (ItemResourse* item = profile.Inventory().Storage().GetResource(resource->Resource()))
            item->ReduceCount(item->Count(), "test");
    const int before = Held(profile, *reward);
    reward->Apply(profile, source);
    return before < 0 ? -1 : Held(profile, *reward) - before;
}

TEST_F(RewardAmounts, ACrateCardShowsWhatTheWalletGains) {
    int counted = 0, ranged = 0;
    for (const auto& slot : Profile().Crates().Slots()) {
        auto* buyable = dynamic_cast<BuyableSlot*>(slot.Get());
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            core::SharedRandom().Seed(seed);
            std::vector<core::Ref<Reward>> opened;
            if (buyable) {
                buyable->IncrementCount(buyable->StackSize() + 1);
                opened = buyable->OpenStack();
            }
            opened.push_back(slot->OpenSingle());
            for (const core::Ref<Reward>& reward : opened) {
                // Shown before the grant as well as after it, as the crate windows do.
                auto* amount = dynamic_cast<const AmountReward*>(reward.Get());
                const int card = CardFigure(reward), icon = amount ? IconFigure(reward) : 0;
                const int gained = Gain(Profile(), reward, "crate.storage");
                if (gained < 0) continue;
                ++counted;
                const std::string what =
                    fmt::format("crate {} seed {}: {}", slot->Uid(), seed, reward->Name());
                EXPECT_EQ(card, gained) << what;
                EXPECT_EQ(CardFigure(reward), gained) << what << ", after the grant";
                if (!amount) continue;
                ranged += amount->MinCount() + 1 < amount->MaxCount();
                EXPECT_EQ(icon, gained) << what;
            }
        }
    }
    EXPECT_GT(counted, 100);
    EXPECT_GT(ranged, 50) << "the shipped crates draw amounts from ranges";
}

TEST_F(RewardAmounts, TheBattlesFoundRewardsShowWhatTheyGrantMergedOrNot) {
    // Pickups as a level writes them: resources in ranges, and one crate.
    const core::Json pickups = core::ParseJson(R"([
        {"type": 1, "resource": 3, "min": 1, "max": 3},
        {"type": 1, "resource": 4, "min": 1, "max": 3},
        {"type": 1, "resource": 3, "min": 6, "max": 9},
        {"type": 1, "resource": 5, "min": 2, "max": 8},
        {"type": 6, "cuid": 501, "cnt": 2}])");
    RewardFactory factory(Profile().Lookup());
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        core::SharedRandom().Seed(seed);
        Tarvok::Battle::Core::LevelProgress found;
        for (size_t i = 0; i < pickups.Size(); ++i)
            found.AddReward(factory.Create(pickups.At(i)));
        ASSERT_EQ(found.Rewards.size(), 4u) << "the two pickups of one resource merge";
        auto holder = UI::New<UI::Rect>();
        const std::vector<core::Ref<UI::Element>> icons =
            Tarvok::Emvironments::Battle::AddRewardIcons(*holder, found.Rewards, 0.0f);
        ASSERT_EQ(icons.size(), found.Rewards.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            core::Ref<Reward> reward(dynamic_cast<Reward*>(found.Rewards[i].Get()));
            auto* icon = dynamic_cast<Tarvok::Common::ItemSlot*>(icons[i].Get());
            ASSERT_TRUE(reward && icon);
            if (dynamic_cast<const Reward_Crate*>(reward.Get())) continue; // its title says x2
            const int shown = FigureOf(icon->infoLabel());
            EXPECT_EQ(shown, Gain(Profile(), reward, "battle.reward"))
                << "seed " << seed << ": " << reward->Name() << " showed '" << icon->infoLabel()->text()
                << "'";
        }
    }
}

// A crate's list of contents is no draw: it shows the range a draw can give, up to the
// highest amount granted, never the bound that is not.
TEST_F(RewardAmounts, ACratesContentsShowTheRangeADrawGives) {
    Chest& crate = Profile().Crates().Slots().front()->Crate();
    int ranges = 0;
    for (const core::Ref<Reward>& reward : crate.Content()) {
        auto* amount = dynamic_cast<const AmountReward*>(reward.Get());
        if (!amount) continue;
        EXPECT_FALSE(amount->IsDrawn());
        core::Ref<Tarvok::Common::RewardIconExtended> icon =
            Tarvok::Common::RewardIconExtended::Create(reward, 1.0f);
        ASSERT_NE(icon->infoLabel(), nullptr);
        const std::string expected = amount->MinCount() < amount->MaxCount() - 1
                                         ? fmt::format("{}-{}", amount->MinCount(), amount->MaxCount() - 1)
                                         : std::to_string(amount->MinCount());
        EXPECT_EQ(icon->infoLabel()->text(), expected) << reward->Name();
        ranges += expected.find('-') != std::string::npos;
    }
    EXPECT_GT(ranges, 0);
}

} // namespace
} // namespace windows_test
