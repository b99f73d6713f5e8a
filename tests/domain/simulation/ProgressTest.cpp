/*
 * Checks the rules for score, stars, coins, rewards and boosters, first on a bare LevelProgress
 * and then inside whole battles. The battle tests mostly call the pickup manager directly instead
 * of waiting for a kill to drop something. Where collecting matters, the level is first brought to
 * Process, the pickups are put at the plane's position and frames run until the list of active
 * pickups is empty. Results are read from PlayerProgress, from that list and from the events the
 * harness collected.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using Core::LevelProgress;

// Sums the credits but keeps just the latest source, so stars paid out twice would show in total.
struct Sink : Core::IStarsSink {
    void AddStars(int32_t count, const std::string& source) override {
        total += count;
        last = source;
    }
    int32_t total = 0;
    std::string last;
};

TEST(Progress, TheTenthKillScoresAtTheNewTierAndAnEscapeResetsTheChain) {
    LevelProgress progress;
    // The kill is reported before its score, so the tenth one has already raised the tier when its
    // 100 points come in: 9 * 100 + 1 * 200 = 1100.
    for (int i = 0; i < 10; ++i) {
        progress.EnemyDestroyed();
        progress.AddScore(100);
    }
    EXPECT_EQ(progress.Scores, 1100);
    EXPECT_EQ(progress.ChainTier(), 1);
    int tierChanges = 0;
    progress.DestroyedChainTier->BindObserver([&](auto&) { ++tierChanges; });
    progress.EnemySkiped();
    EXPECT_EQ(progress.Chain(), 0);
    EXPECT_EQ(progress.ChainTier(), 0);
    EXPECT_EQ(tierChanges, 2); // the report at binding and the one fall to 0
}

TEST(Progress, StarsRoundHalvesToEvenAndDoubling) {
    struct Case {
        int32_t stars;
        std::vector<float> factors;
        bool doubled;
        int32_t credited;
    };
    // Factors add up and the result is rounded before doubling. 12 * 1.3 = 15.6 gives 16, and
    // doubled 32, where doubling first would give 31. 5 * 1.5 = 7.5 and 3 * 1.5 = 4.5 are halves
    // and go to the even 8 and 4; multiplying the two factors instead would turn the 3 into 4.69
    // and so 5.
    const Case cases[] = {{12, {0.3f}, false, 16},
                          {5, {0.25f, 0.25f}, false, 8},
                          {3, {0.25f, 0.25f}, false, 4},
                          {12, {0.3f}, true, 32}};
    for (const auto& c : cases) {
        LevelProgress progress;
        progress.AddStar(c.stars);
        // The same source goes in with each factor, and two factors of 0.25 must still both count.
        for (float f : c.factors)
            progress.RegisterStarsModificator(f, {"booster.30", 0.3f});
        progress.SetStarsDoubled(c.doubled);
        Sink sink;
        EXPECT_EQ(progress.AccrualStars(sink), c.credited);
        EXPECT_EQ(sink.total, c.credited);
        EXPECT_EQ(sink.last, "level");
    }
}

TEST(Progress, TwentyOneCoinsDropAsTwelveFourAndOnesAndAreCollected) {
    Battle battle("minimal");
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    auto& pickups = battle.level->PickupsManager();
    // The coins are dropped where the plane is, so it can collect them without being steered.
    auto& plane = *battle.level->Players()[0]->PlaneEntity;
    BackEnd::SpawnCoinsData data(nullptr, plane.RootPosition(), 21.0f);
    pickups.SpawnCoins(data);
    std::vector<int> worth;
    for (const auto& p : pickups.ActivePickups())
        worth.push_back(static_cast<BackEnd::CoinBack&>(*p).Count());
    // The split does not aim for the fewest coins: 21 - 12 - 4 leaves 5, which goes out as five
    // ones and not as 4 and 1.
    EXPECT_EQ(worth, (std::vector<int>{12, 4, 1, 1, 1, 1, 1}));
    EXPECT_EQ(pickups.ActivePickups().front()->Id, 2);
    // The limit of RunUntil is an absolute level time, not a duration, so the 5 s allowed must be
    // added to the current time.
    ASSERT_TRUE(
        battle.RunUntil([&] { return pickups.ActivePickups().empty(); }, battle.level->CurrentTime + 5.0f));
    EXPECT_EQ(battle.level->PlayerProgress->StarsCollected, 21);
}

TEST(Progress, CoinCountsAndTiersFollowTheirRules) {
    struct Case {
        int32_t count;
        int32_t tier;
    };
    // The counts sit on both sides of each border: 5 and 6 between tiers 1 and 2, 15 and 16
    // between tiers 2 and 3.
    for (const Case& c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{15, 2}, Case{16, 3}, Case{100, 3}})
        EXPECT_EQ(BackEnd::BackPickupManager::GetMaxTier(c.count), c.tier) << c.count;

    Core::FastRandom random;
    // A fixed seed keeps the counts below the same in each run. A whole amount comes back
    // unchanged, while 5.5 becomes 5 or 6 about equally often: near 200 each of 400, with 150 as a
    // wide lower bound.
    random.SetSeed(7);
    int whole = 0, rounded = 0;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(BackEnd::SpawnCoinsData::GetResultCoins(5.0f, random), 5);
        const int32_t n = BackEnd::SpawnCoinsData::GetResultCoins(5.5f, random);
        ASSERT_TRUE(n == 5 || n == 6) << n;
        (n == 5 ? whole : rounded)++;
    }
    EXPECT_GT(whole, 150);
    EXPECT_GT(rounded, 150);

    Battle battle("minimal");
    // Indexed by tier, which starts at 1; slot 0 is there to show that no draw gives tier 0.
    int tiers[4] = {};
    for (int i = 0; i < 2000; ++i)
        ++tiers[battle.level->PickupsManager().GetCoinTier()];
    EXPECT_EQ(tiers[0], 0);
    EXPECT_NEAR(tiers[1] / 2000.0, 0.5, 0.05);
    EXPECT_NEAR(tiers[2] / 2000.0, 0.35, 0.05);
    EXPECT_NEAR(tiers[3] / 2000.0, 0.15, 0.05);
}

TEST(Progress, AContainerDropAsksFirstAndAlwaysDropsARewardFromThePools) {
    TestResources resources;
    // The two pools differ in resource, 1 against 2, so the reward's JSON tells which pool it came
    // from. Pool t1 has weight 0 and t2 has 3, so each drop must carry resource 2.
    resources.extra["data/levels/pooled"] =
        R"({"head":{"scene":"s","difficulties":[1,2,3,4],"starsMultypler":1},
 "Rewards":{"randomData":{"t1":{"wht":0,"pool":[{"type":1,"resource":1,"min":5,"max":5}]},
                          "t2":{"wht":3,"pool":[{"type":1,"resource":2,"min":7,"max":7}]}},
            "winReward":{"easy":[{"type":1,"resource":1,"min":1,"max":2}]}},
 "entities":[{"object":"finish","iid":1,"aAct":1,"aPoint":"0;100;300","modif":{"modif":[]}}]})";
    Battle battle("pooled", DefaultPlayer(), &resources);
    auto& pickups = battle.level->PickupsManager();
    std::vector<float> asked;
    // The handler notes the probability and leaves the request as it came, so the drops below
    // follow from the manager's own value.
    [[maybe_unused]] const core::Token token = pickups.OnRandomRewardRequest.Connect(
        [&](BackEnd::RandomRewardSpawnRequest& request) { asked.push_back(request.Probability); });
    for (int i = 0; i < 5; ++i)
        pickups.CheckRandomRewardSpawn(nullptr, core::Vec3(0.0f, 100.0f, 50.0f));
    EXPECT_EQ(asked, std::vector<float>(5, BackEnd::BackPickupManager::BASE_RESOURCE_RATIO));
    ASSERT_EQ(pickups.ActivePickups().size(), 5u);
    for (const auto& p : pickups.ActivePickups()) {
        EXPECT_EQ(p->Type, Core::PickupType::Reward);
        auto* reward = dynamic_cast<TestReward*>(p->RewardOf().Get());
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->Data.Get("resource").AsInt(), 2) << "a pool of weight 0 never wins";
    }
}

TEST(Progress, MaxHealthAndMoneyBoostersActWhenTaken) {
    Battle battle("minimal");
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    auto& pickups = battle.level->PickupsManager();
    auto& player = *battle.level->Players()[0];
    auto* plane = player.PlaneComponent->PlaneDestroyable();
    ASSERT_NE(plane, nullptr);
    // Starting at half health leaves room below the maximum, so the gain in Hp shows in full and
    // is not hidden by a cap.
    plane->Hp = plane->MaxHP / 2;
    const int32_t maxHP = plane->MaxHP, hp = plane->Hp;
    const int32_t stars = battle.level->PlayerProgress->StarsCollected;
    const core::Vec3 at = player.PlaneEntity->RootPosition();
    pickups.AddPickup(
        std::make_unique<BackEnd::BoosterBack>(BackEnd::BoosterType::MaxHP, Core::PickupTier::Medium), at);
    pickups.AddPickup(
        std::make_unique<BackEnd::BoosterBack>(BackEnd::BoosterType::Money, Core::PickupTier::High), at);
    ASSERT_TRUE(
        battle.RunUntil([&] { return pickups.ActivePickups().empty(); }, battle.level->CurrentTime + 5.0f));
    // A fifth of the maximum, rounded to the nearest whole: a MaxHP of 100 gives 20.5, cut to 20,
    // so 50 of 100 would become 70 of 120.
    const int32_t added = static_cast<int32_t>(static_cast<float>(maxHP) * 0.2f + 0.5f);
    ASSERT_GT(added, 0);
    EXPECT_EQ(plane->MaxHP, maxHP + added);
    EXPECT_EQ(plane->Hp, hp + added) << "the plane is no more hurt than before";
    EXPECT_EQ(battle.level->PlayerProgress->StarsCollected, stars + 48);
}

TEST(Progress, AShotEnemyIsCountedScoredAndShedsCoins) {
    Battle battle("skirmish");
    battle.Touch();
    auto* enemyEntity = battle.level->GetEntity(3);
    ASSERT_NE(enemyEntity, nullptr);
    auto* enemy = enemyEntity->GetComponent<BackEnd::DestroyableEnemySimple>();
    // No steering is given: the plane's own gun has to bring the enemy down before level time 20
    // s.
    ASSERT_TRUE(battle.RunUntil([&] { return enemy->IsDestroyed; }, 20.0f));
    const auto& progress = *battle.level->PlayerProgress;
    EXPECT_EQ(progress.SpawnedEnemyCount, 1);
    EXPECT_EQ(progress.DestroyedEnemyCount, 1);
    EXPECT_EQ(progress.Scores, 5);
    EXPECT_FALSE(battle.level->PickupsManager().ActivePickups().empty());
    bool scored = false;
    // The points travel in CustomInt, so the event must match the 5 found in Scores as well as the
    // number 10.
    for (const auto& e : battle.events)
        scored = scored || (e.EventNumber() == 10 && e.CustomInt == 5);
    EXPECT_TRUE(scored);
}

} // namespace
} // namespace battle_test
