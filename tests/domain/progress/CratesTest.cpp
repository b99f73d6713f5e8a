/*
 * Checks the crate economy at two levels: crates built straight from a small JSON text, and the
 * slots of a loaded profile on the shipped configuration. The first group draws rewards under
 * chosen pool weights or a fixed rarity and reads the pool back from the gold amount. The second
 * buys, opens and waits on slots, then follows the effect into balances, queued events, statistics
 * and the save file. Tests that judge odds seed the shared random generator first. References to
 * slots belong to the loaded profile and must be fetched again after a Load.
 */
#include "core/Signal.h"
#include "core/json/JsonReader.h"
#include "core/math/Random.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/Chest.h"
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/root/NotificationRequest.h"
#include "domain/progress/statistics/Statistic.h"

#include <map>

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

// A crate whose pools give gold amounts that name the pool and the entry: 11, 12, 13
// from pool 1, 21 from pool 2, 31 from pool 3, 41 and 42 from pool 4.
constexpr const char* kCrate = R"({"crates":[{"uid":1,"unifyId":"test","name":"crate.name.test","desc":"d",
  "picture":"p","model":"m","pools":[
  {"weight":%1,"rewards":[{"type":5,"min":11,"max":11},{"type":5,"min":12,"max":12},{"type":5,"min":13,"max":13}]},
  {"weight":%2,"rewards":[{"type":5,"min":21,"max":21}]},
  {"weight":%3,"rewards":[{"type":5,"min":31,"max":31}]},
  {"weight":%4,"rewards":[{"type":5,"min":41,"max":41},{"type":5,"min":42,"max":42}]}]}],"slots":[]})";

// The slot helpers look a slot up by uid in the current profile, so Load must have run. Their
// reference casts throw std::bad_cast when the uid names a slot of another kind.
class CratesTest : public ProgressFixture {
protected:
    // Each mark is two characters long and occurs once, so replacing it where it is found turns %1
    // to %4 into the four weights. The text is valid JSON only after all four are filled in.
    core::Ref<Chest> CrateWithWeights(int w1, int w2, int w3, int w4) {
        std::string json = kCrate;
        for (auto [mark, weight] : {std::pair{"%1", w1}, {"%2", w2}, {"%3", w3}, {"%4", w4}})
            json.replace(json.find(mark), 2, std::to_string(weight));
        auto collection = ChestsCollectionPrefab::FromJson(core::ParseJson(json), "test", *items, *ships);
        return core::Make<Chest>(collection->CratesPrefabs()[0]);
    }
    // The templates have min equal to max, so the lower bound alone tells which one was drawn.
    static int Amount(const core::Ref<Reward>& reward) { return reward.As<AmountReward>()->MinCount(); }
    BuyableSlot& Bought(int slotUid) {
        return dynamic_cast<BuyableSlot&>(*profile->Crates().GetSlotBySlotUid(slotUid));
    }
    AdsIntervalSlot& Advert() {
        return dynamic_cast<AdsIntervalSlot&>(*profile->Crates().GetSlotBySlotUid(10));
    }
};

TEST_F(CratesTest, DrawsFollowTheWeightsAndReachEveryTemplate) {
    core::SharedRandom().Seed(11);
    // The weights sum to 100, so the expected shares are 0.70, 0.25 and 0.05: of 20000 draws about
    // 14000, 5000 and 1000.
    auto crate = CrateWithWeights(70, 25, 5, 0);
    std::map<int, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ++counts[Amount(crate->GetReward())];
    const int pool1 = counts[11] + counts[12] + counts[13];
    EXPECT_NEAR(pool1 / float(draws), 0.70f, 0.02f);
    EXPECT_NEAR(counts[21] / float(draws), 0.25f, 0.02f);
    EXPECT_NEAR(counts[31] / float(draws), 0.05f, 0.01f);
    EXPECT_EQ(counts[41] + counts[42], 0);
    // The last template of a pool is drawn as often as the others.
    EXPECT_NEAR(counts[13] / float(pool1), 1.0f / 3, 0.03f);

    // A pool of weight 0 is never drawn, even when it comes first.
    auto skipFirst = CrateWithWeights(0, 0, 0, 3);
    for (int i = 0; i < 200; ++i)
        EXPECT_GE(Amount(skipFirst->GetReward()), 41);
    // With every weight 0 the draw still gives a reward, and it comes from the first pool: 11, 12
    // or 13 divided by 10 is 1.
    EXPECT_EQ(Amount(CrateWithWeights(0, 0, 0, 0)->GetReward()) / 10, 1);

    // A rarity picks its pool directly and passes the weights by: pool 4 has weight 0 in this
    // crate, yet Elite reaches both 41 and 42.
    std::map<int, int> elite;
    for (int i = 0; i < 200; ++i)
        ++elite[Amount(crate->GetReward(ItemRarity::Elite))];
    EXPECT_GT(elite[41], 0);
    EXPECT_GT(elite[42], 0);
    EXPECT_EQ(Amount(crate->GetReward(ItemRarity::Rare)), 21);
    try {
        crate->GetReward(static_cast<ItemRarity>(3));
        ADD_FAILURE() << "pool 3 has no rarity";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "Reward generation failed!  crate.name.test Pool:3");
    }

    // Content lists the templates in pool order, those of a pool with weight 0 included, and a
    // second call hands out the same container rather than a new one.
    std::vector<int> content;
    for (const core::Ref<Reward>& reward : crate->Content())
        content.push_back(Amount(reward));
    EXPECT_EQ(content, (std::vector<int>{11, 12, 13, 21, 31, 41, 42}));
    EXPECT_EQ(&crate->Content(), &crate->Content());
}

// The message must hold both the path inside the JSON and the source name given to FromJson, so
// that a fault can be found from the text alone. An exception of another type is not caught here
// and fails the test.
TEST_F(CratesTest, ConfigurationFaultsNameTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"crates":[],"slots":[{"uid":1,"kind":"buy","crate":9,"price":1}]})",
         "slots[0].crate: names no crate"},
        {R"({"crates":[{"uid":1,"unifyId":"a","name":"n","desc":"d","picture":"p","model":"m","pools":[
           {"weight":5,"rewards":[]},{"weight":0,"rewards":[]},{"weight":0,"rewards":[]},{"weight":0,"rewards":[]}]}],
           "slots":[]})",
         "crates[0].pools[0].rewards: must not be empty"},
        {R"({"crates":[{"uid":1,"unifyId":"a","name":"n","desc":"d","picture":"p","model":"m","pools":[
           {"weight":1,"rewards":[{"type":1,"resource":99,"min":1,"max":2}]},{"weight":0,"rewards":[]},
           {"weight":0,"rewards":[]},{"weight":0,"rewards":[]}]}],"slots":[]})",
         "pools[0].rewards[0].resource: names no resource"},
        {R"({"crates":[{"uid":1,"unifyId":"a","name":"n","desc":"d","picture":"p","model":"m","pools":[]}],
           "slots":[]})",
         "crates[0].pools: must hold exactly 4"},
    };
    for (const Case& c : cases) {
        try {
            ChestsCollectionPrefab::FromJson(core::ParseJson(c.json), "config/chest/ChestCollection", *items,
                                             *ships);
            ADD_FAILURE() << c.json;
        } catch (const ConfigError& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.error), std::string::npos) << failure.what();
            EXPECT_NE(std::string(failure.what()).find("config/chest/ChestCollection"), std::string::npos);
        }
    }
}

TEST_F(CratesTest, BuyingSpendsThePriceAndStacksOpenWithOneGuaranteedCard) {
    Load();
    BuyableSlot& supply = Bought(11);
    ASSERT_EQ(supply.Price(), 300);
    // One star short of the price of 300. The refusal must leave the count alone; one more star
    // lets the same call succeed and empties the balance.
    profile->Consumables().AddStars(299, "test");
    EXPECT_FALSE(supply.BuyOne());
    EXPECT_EQ(supply.Count().Value(), 0);
    profile->Consumables().AddStars(1, "test");
    const size_t mark = EventMark();
    EXPECT_TRUE(supply.BuyOne());
    EXPECT_EQ(supply.Count().Value(), 1);
    EXPECT_EQ(profile->Consumables().Stars().Value(), 0);
    // The mark was taken just before the purchase, which keeps earlier events out. The last
    // parameter carries the slot's uid, 11.
    const auto* spent = LastEvent(mark, "SpentStars");
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->ParamsList.back().text, "Crate.11.1");

    BuyableSlot& rare = Bought(13);
    ASSERT_TRUE(rare.IsGold());
    // A stack here is ten crates for 200 gold: 199 is refused, 200 is spent whole.
    profile->Consumables().AddGold(199, "test");
    EXPECT_FALSE(rare.BuyStack());
    profile->Consumables().AddGold(1, "test");
    EXPECT_TRUE(rare.BuyStack());
    EXPECT_EQ(profile->Consumables().Gold().Value(), 0);
    EXPECT_EQ(rare.Count().Value(), 10);
    // Two more make 12, so opening a stack takes ten and leaves 2. The second OpenStack below then
    // works on less than a full stack and must end at 0.
    rare.IncrementCount(2);
    ASSERT_TRUE(rare.IsReadyToOpenStack());

    const RewardTierDestribution& pools = rare.Crate().RewardsDestribution();
    // A reward has the uid of the prefab it was made from, so comparing uids tells whether it came
    // from the fourth tier.
    auto fromElite = [&](const core::Ref<Reward>& reward) {
        for (const core::Ref<RewardPrefab>& prefab : pools.T4Rewards())
            if (prefab->Uid() == reward->Uid()) return true;
        return false;
    };
    // Elite draws by weight are rare enough that a stack holds exactly one in most seeds.
    core::SharedRandom().Seed(3);
    const std::vector<core::Ref<Reward>> stack = rare.OpenStack();
    ASSERT_EQ(stack.size(), 10u);
    EXPECT_GE(std::count_if(stack.begin(), stack.end(), fromElite), 1);
    EXPECT_EQ(rare.Count().Value(), 2);
    rare.OpenStack();
    EXPECT_EQ(rare.Count().Value(), 0);
}

TEST_F(CratesTest, SingleOpeningsMayBeReplacedAndCountInTheStatistics) {
    Load();
    BuyableSlot& supply = Bought(11);
    supply.IncrementCount(2);
    auto replacement = GoldRevardPrefab(77, *items).CreateReward();
    // The handler sees the reward already drawn, and what it passes to OverrideReward is what
    // OpenSingle returns. An ASSERT in the lambda leaves only the lambda, not the test.
    core::Token token = profile->Crates().OnOpeningRequest.Connect([&](CrateOpeningRequest& request) {
        EXPECT_EQ(&request.Slot, &supply);
        ASSERT_TRUE(request.OriginalReward);
        request.OverrideReward(replacement);
    });
    size_t mark = EventMark();
    EXPECT_EQ(supply.OpenSingle(), replacement);
    // The opening event is looked for only after a frame has run the application's queues.
    Frame();
    const auto* opened = LastEvent(mark, "CrateOpenSingle");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ParamsList.at(1).text, "supply");
    // 1 reports an opening whose reward was replaced; the opening without a handler below reports
    // 0.
    EXPECT_EQ(opened->ParamsList.at(2).integer, 1);

    profile->Crates().OnOpeningRequest.Disconnect(token);
    mark = EventMark();
    EXPECT_NE(supply.OpenSingle(), replacement);
    Frame();
    ASSERT_TRUE(LastEvent(mark, "CrateOpenSingle"));
    EXPECT_EQ(LastEvent(mark, "CrateOpenSingle")->ParamsList.at(2).integer, 0);

    EXPECT_EQ(supply.Count().Value(), 0);
    EXPECT_EQ(profile->Stat().ChestsOpened(), 2);
    // No reward is applied in this test, so the counters move with the opening itself: two
    // openings, two cards summed over the kinds. The replacement accounts for one gold card, and
    // the second draw may be gold too, hence at least 1.
    int cards = 0;
    for (int kind = 0; kind < Statistic::kCardKinds; ++kind)
        cards += profile->Stat().CardsReceived(kind);
    EXPECT_EQ(cards, 2);
    EXPECT_GE(profile->Stat().CardsReceived(static_cast<int>(RewardType::Gold)), 1);
}

TEST_F(CratesTest, TheAdvertSlotWaitsItsCooldownAcrossReloads) {
    Load();
    AdsIntervalSlot& advert = Advert();
    EXPECT_TRUE(advert.IsReady().Value());
    // The cooldown of 14400 seconds, four hours, counts from the moment of opening.
    const int32_t opened = Now();
    advert.OpenSingle();
    EXPECT_FALSE(advert.IsReady().Value());
    EXPECT_EQ(advert.ReadyTime(), opened + 14400);

    Bought(11).IncrementCount(3);
    NotificationRequest request;
    profile->PushNotificationsRequest(request);
    auto find = [&](std::string_view type) -> const PushNotification* {
        for (const PushNotification& n : request.Notifications())
            if (n.type == type) return &n;
        return nullptr;
    };
    ASSERT_TRUE(find("crates.ads.ready"));
    EXPECT_EQ(find("crates.ads.ready")->delaySeconds, 14400);
    ASSERT_TRUE(find("crates.havesome"));
    // A day shifted by a fifth either way: 86400 + 17280 = 103680 or 86400 - 17280 = 69120.
    const int delay = find("crates.havesome")->delaySeconds;
    EXPECT_TRUE(delay == 86400 + 17280 || delay == 86400 - 17280) << delay;

    // One second short of the cooldown, then the exact second: the ready time itself already
    // counts as ready.
    Tick(14399);
    EXPECT_FALSE(advert.IsReady().Value());
    Tick();
    EXPECT_TRUE(Advert().IsReady().Value());
    Tick();
    EXPECT_EQ(SavedDocument().Get("crates").Get("slots").At(0).Get("rdy").AsInt(), opened + 14400);

    Advert().OpenSingle();
    // This tick writes the second opening to disk. Without it the reload would find the earlier
    // ready time, which has passed, and the slot would come back ready.
    Tick();
    Load();
    EXPECT_FALSE(Advert().IsReady().Value());
    EXPECT_EQ(Bought(11).Count().Value(), 3);
    Tick(14400);
    EXPECT_TRUE(Advert().IsReady().Value());
}

} // namespace
} // namespace progress_tests
