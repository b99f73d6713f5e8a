/*
 * Follows rewards from their source, either level JSON or a prefab, to the profile section they
 * change. The JSON helper resolves ids through the profile's lookup, so a test must call Load()
 * before it uses Read. The tests then cover how amounts are drawn, settled and merged, what level
 * JSON may contain, the exact text written back, and the effect of Apply on wallet, storage,
 * hangar, crates and premium time.
 */
#include "core/json/JsonReader.h"
#include "core/math/Random.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/economy/RewardFactory.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/premium/Premium.h"
#include "framework/FApplication.h"
#include "support/LogGuard.h"

#include <set>

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

class RewardsTest : public ProgressFixture {
protected:
    core::Ref<Reward> Read(std::string_view json) {
        return Reward::Create(core::ParseJson(json), profile->Lookup());
    }
    core::Ref<Reward_Gold> Gold(int min, int max) {
        return core::Make<Reward_Gold>(0, ItemRarity::Common, RewardType::Gold, min, max,
                                       core::Ref(items->Get(ItemID::Consumables_Gold)));
    }
    // Casts to a reference, so a slot of another type throws std::bad_cast instead of passing on a
    // null pointer.
    BuyableSlot& SlotOf(int crateUid) {
        return dynamic_cast<BuyableSlot&>(*profile->Crates().GetSlotByCrateUid(crateUid));
    }
};

TEST_F(RewardsTest, AmountsStayBelowTheExclusiveMaximumAndMerge) {
    Load();
    // A fixed seed makes the 400 draws repeat from run to run. They must hit each of the ten
    // values from 10 to 19, which also proves that 20 never comes up.
    core::SharedRandom().Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(Gold(10, 20)->DrawAmount());
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 19);
    EXPECT_EQ(seen.size(), 10u);

    const int before = profile->Consumables().Gold().Value();
    Gold(50, 50)->Apply(*profile, "test");
    // When the maximum is not above the minimum, the minimum is granted: 50 and 80 add up to 130.
    Gold(80, 30)->Apply(*profile, "test");
    EXPECT_EQ(profile->Consumables().Gold().Value(), before + 130);

    auto gold = GoldRevardPrefab(0, *items).CreateReward();
    auto a = core::Make<Reward_Stars>(0, ItemRarity::Common, RewardType::Silver, 5, 10, nullptr);
    auto b = core::Make<Reward_Stars>(0, ItemRarity::Common, RewardType::Silver, 2, 4, nullptr);
    ASSERT_TRUE(a->IsStackable(*b));
    EXPECT_FALSE(a->IsStackable(*gold));
    // Merging adds the bounds up, 5 + 2 and 10 + 4, so one reward stands for both.
    a->StackWith(*b);
    EXPECT_EQ(a->MinCount(), 7);
    EXPECT_EQ(a->MaxCount(), 14);

    auto iron = Read(R"({"type":1,"resource":9,"min":3,"max":3})");
    auto lead = Read(R"({"type":1,"resource":4,"min":1,"max":2})");
    // Resource rewards merge only within the same resource. The bounds do not matter: one without
    // "min" and "max" still stacks with its own kind.
    EXPECT_FALSE(iron->IsStackable(*lead));
    EXPECT_TRUE(iron->IsStackable(*Read(R"({"type":1,"resource":9})")));
    // A booster has no amount to add, so merging into it throws rather than losing the other
    // reward.
    EXPECT_THROW(Read(R"({"type":8,"itid":401})")->StackWith(*lead), std::logic_error);
}

// A reward made for the player draws its amount once: every grant gives it and every
// card shows it, merged rewards add their drawn amounts up, and a reward never settled
// draws at its first grant and keeps what it gave.
TEST_F(RewardsTest, ASettledAmountIsTheOneGrantedAndMergedAmountsAddUp) {
    Load();
    core::SharedRandom().Seed(11);
    auto gold = Gold(10, 1000);
    EXPECT_FALSE(gold->IsDrawn());
    // Before the draw, Amount() reports the minimum.
    EXPECT_EQ(gold->Amount(), 10);
    gold->Settle();
    ASSERT_TRUE(gold->IsDrawn());
    const int drawn = gold->Amount();
    // Settling again must keep the first draw, or a card shown earlier would disagree with the
    // grant.
    gold->Settle();
    EXPECT_EQ(gold->Amount(), drawn);
    const int before = profile->Consumables().Gold().Value();
    gold->Apply(*profile, "test");
    gold->Apply(*profile, "test");
    EXPECT_EQ(profile->Consumables().Gold().Value(), before + 2 * drawn);

    auto a = Settled(Read(R"({"type":1,"resource":9,"min":1,"max":100})")).As<AmountReward>();
    auto b = Settled(Read(R"({"type":1,"resource":9,"min":1,"max":100})")).As<AmountReward>();
    // Taken before the merge, since StackWith changes what a reports.
    const int sum = a->Amount() + b->Amount();
    a->StackWith(*b);
    EXPECT_EQ(a->Amount(), sum);
    EXPECT_EQ(a->MinCount(), 2);
    EXPECT_EQ(a->MaxCount(), 200);

    auto late = Gold(10, 1000);
    const int start = profile->Consumables().Gold().Value();
    late->Apply(*profile, "test");
    ASSERT_TRUE(late->IsDrawn());
    EXPECT_EQ(profile->Consumables().Gold().Value(), start + late->Amount());
    // The maximum of 1000 is exclusive, so 999 is the highest possible draw.
    EXPECT_LE(late->Amount(), 999);
}

TEST_F(RewardsTest, LevelJsonReadsOnlyResourcesCratesAndBoosters) {
    Load();
    // Besides the listed kinds, an object with no type at all is refused with the same message.
    for (const char* json : {R"({"type":2})", R"({"type":4})", R"({"type":5})", R"({"type":7})",
                             R"({"type":9})", R"({"type":10})", R"({})"}) {
        try {
            Read(json);
            ADD_FAILURE() << json << " was read";
        } catch (const std::exception& failure) {
            EXPECT_STREQ(failure.what(), "Unknown reward type!") << json;
        }
    }
    // The inner handler checks the message and throws again so the outer macro still sees the
    // exception. If Read returned normally, the outer check would fail.
    EXPECT_THROW(
        {
            try {
                Read(R"({"type":6,"cuid":999})");
            } catch (const std::exception& failure) {
                EXPECT_STREQ(failure.what(), "Unknown crate 999");
                throw;
            }
        },
        std::exception);

    // Here "uid" is the reward's own id and "cuid" names the crate. A count of 0, like a missing
    // count, becomes 1, so a crate reward never grants nothing.
    auto crate = Read(R"({"type":6,"rarity":2,"uid":4,"cuid":501,"cnt":0})").As<Reward_Crate>();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Count(), 1);
    EXPECT_EQ(crate->Rarity(), ItemRarity::Rare);
    EXPECT_EQ(crate->Uid(), 4);
    EXPECT_EQ(Read(R"({"type":6,"cuid":501})").As<Reward_Crate>()->Count(), 1);

    auto three = Read(R"({"type":6,"cuid":502,"cnt":3})");
    RewardFactory factory(profile->Lookup());
    // Sends the reward through its JSON and the factory, which hands back the battle side's base
    // type; ApplyReward then brings it to the profile. A count of 3 in the slot shows that the
    // amount survived the trip.
    core::Ref<Tarvok::Model::Reward> handle = factory.Create(core::ParseJson(three->ToJson()));
    ApplyReward(*handle, *profile, "battle.reward");
    EXPECT_EQ(SlotOf(502).Count().Value(), 3);

    auto booster = Read(R"({"type":8,"itid":403,"tier":2})").As<Reward_Booster>();
    ASSERT_TRUE(booster && booster->Prefab());
    booster->Apply(*profile, "battle.reward");
    ASSERT_EQ(profile->Inventory().Storage().Boosters().size(), 1u);
    EXPECT_EQ(profile->Inventory().Storage().Boosters()[0]->Tier(), ItemTier::tier_2);
    // An item id that is not a booster gives no configuration.
    EXPECT_FALSE(Read(R"({"type":8,"itid":1})").As<Reward_Booster>()->Prefab());
}

TEST_F(RewardsTest, WritingKeepsTheKindsKeysInOrder) {
    Load();
    auto plane = PlaneRewardPrefab(77, ItemRarity::Elite, ships->ShipPrefabs()[1]).CreateReward();
    // The whole text is compared, so changing the order of keys or leaving one out fails the test.
    EXPECT_EQ(plane->ToJson(), R"({"type":7,"rarity":4,"uid":77,"uid":1002})");
    EXPECT_EQ(plane->Name(), "Kestrel");
    auto resource = Read(R"({"type":1,"rarity":2,"uid":5,"resource":20,"min":3,"max":9})");
    EXPECT_EQ(resource->ToJson(), R"({"type":1,"rarity":2,"uid":5,"resource":20,"min":3,"max":9})");
    // Reading the text back and writing it again must give the same text.
    EXPECT_EQ(Read(resource->ToJson())->ToJson(), resource->ToJson());
    EXPECT_EQ(NoAdsRewardPrefab(3, "card.noads", 600).CreateReward()->ToJson(),
              R"({"type":10,"rarity":1,"uid":3,"dur":600})");
}

TEST_F(RewardsTest, GrantsReachTheirSections) {
    Load();
    Tick();
    auto* laser = dynamic_cast<ItemEquipmentPrefab*>(items->Get(ItemID::WeaponMainPlasmaGun));
    EquipmentRewardPrefab(0, core::Ref(laser), ItemTier::tier_3, *items)
        .CreateReward()
        ->Apply(*profile, "test");
    const ItemEquipment& granted = *profile->Inventory().Storage().Equipment().back();
    EXPECT_EQ(granted.ItemID(), ItemID::WeaponMainPlasmaGun);
    EXPECT_EQ(granted.Tier(), ItemTier::tier_3);
    // With no equipment prefab, the rarity falls back to Common instead of reading through a null
    // pointer.
    EXPECT_EQ(EquipmentRewardPrefab(0, nullptr, ItemTier::tier_1, *items).Rarity(), ItemRarity::Common);

    FuerState& fuel = profile->Consumables().Fuel();
    fuel.AddUnlimTime(600);
    UnlimFuelRewardPrefab(0, "", 7200).CreateReward()->Apply(*profile, "test");
    // Unlimited fuel adds up: 600 already running + 7200 granted = 7800.
    EXPECT_EQ(fuel.UnlimitedEndTime() - Now(), 7800);

    // Uranium caps at 999 like every stack.
    auto* uranium = items->GetResource(ResourceID::Uranium);
    ResourceRevardPrefab(core::Ref(uranium), 2000, ItemRarity::Rare).CreateReward()->Apply(*profile, "test");
    EXPECT_EQ(profile->Inventory().Storage().GetResource(ResourceID::Uranium)->Count(), 999);

    PlaneRewardPrefab(0, ItemRarity::Rare, ships->ShipPrefabs()[2]).CreateReward()->Apply(*profile, "test");
    // Granting a plane opens its hangar slot.
    EXPECT_TRUE(profile->Hangar().GetSlotByUid(1003)->IsOpened().Value());

    NoAdsRewardPrefab(0, "", 86400).CreateReward()->Apply(*profile, "test");
    NoAdsRewardPrefab(0, "", 60).CreateReward()->Apply(*profile, "test");
    // Ad-free time does not add up: the later end wins, so 60 seconds granted during a day already
    // running leave 86400.
    EXPECT_EQ(profile->Premium().NoAdsEndTime() - Nimbra::FApplication::Time().ServerTime(), 86400);

    // Clears the mark left by the earlier grants, so the check after Apply proves that this one
    // grant marks the profile for saving.
    profile->ClearDurty();
    Read(R"({"type":1,"resource":3,"min":4,"max":4})")->Apply(*profile, "battle.reward");
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_EQ(profile->Inventory().Storage().GetResource(ResourceID::Saphire)->Count(), 4);

    // The advert slot holds its own crate, which no reward can land in.
    testing_support::ExpectLog missing(core::LogLevel::Error, "Crate slot not found 505");
    Read(R"({"type":6,"cuid":505})")->Apply(*profile, "test");
}

} // namespace
} // namespace progress_tests
