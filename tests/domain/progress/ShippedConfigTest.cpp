/*
 * Walks the loaded configuration and checks that its separate parts agree with one another.
 * Rewards from achievements, the pilot path, offers, advert pools and the crates' own drop tables
 * all pass through one helper, which remembers the rarity first seen for a crate and looks up a
 * slot that sells it. That memory is shared across the sources, so a mismatch between two of them
 * is reported at the later one.
 */
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OfferProduct.h"

#include <map>

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

class ShippedConfigTest : public ProgressFixture {
protected:
    // Every crate a template grants must land in a bought-crates slot, and its card
    // must carry the same rarity wherever the crate is given.
    void ExpectCrateLands(const RewardPrefab& prefab, const std::string& where) {
        // Rewards of other kinds cast to null and are skipped, so callers can pass in rewards
        // unsorted.
        auto* crate = dynamic_cast<const CrateRewardPrefab*>(&prefab);
        if (!crate) return;
        // emplace keeps an existing entry: a uid first seen with rarity 1 and then with 2 still
        // reads 1 here, and the check fails naming the second place.
        const auto [first, fresh] = crateRarity.emplace(crate->CrateConfig()->Uid(), prefab.Rarity());
        EXPECT_TRUE(fresh || first->second == prefab.Rarity())
            << where << " grants crate " << crate->CrateConfig()->Uid() << " as rarity "
            << int(prefab.Rarity()) << ", elsewhere it is " << int(first->second);
        // Null covers both no slot and a slot of another type, so a crate found only in the advert
        // slot fails too.
        auto* slot =
            dynamic_cast<BuyableSlot*>(profile->Crates().GetSlotByCrateUid(crate->CrateConfig()->Uid()));
        EXPECT_TRUE(slot) << where << " grants crate " << crate->CrateConfig()->Uid()
                          << ", which no slot sells";
    }
    std::map<int32_t, ItemRarity> crateRarity;
};

TEST_F(ShippedConfigTest, EveryGrantedCrateHasASlotAndEveryLevelStageALevel) {
    Load();
    const auto& achievements = *baseSetup.achievements;
    for (const AchievementConfig* achievement :
         {&achievements.ClearSky(), &achievements.SaveAgents(), &achievements.ScorchedEarth(),
          &achievements.Warrior(), &achievements.NewLands(), &achievements.Innovations(),
          &achievements.MissionCompleted()})
        for (const std::unique_ptr<AchievementStageConfig>& stage : achievement->Stages())
            ExpectCrateLands(stage->RewardPrefab(), achievement->ID());
    for (const std::unique_ptr<AchievementStageConfig>& stage : achievements.NewLands().Stages()) {
        // A reference cast throws std::bad_cast on a stage of another type. Only the first chapter
        // is searched, so a level from a later one fails.
        const auto& level = dynamic_cast<const AchievementStageConfig_String&>(*stage);
        EXPECT_TRUE(profile->Journey().Chapters().front().GetLevelByID(level.Value())) << level.Value();
    }
    for (const PilotPathStepConfig& step : baseSetup.pilotPath->Steps())
        ExpectCrateLands(*step.RewardPrefab, "pilot path");
    for (const core::Ref<OfferPrefab>& offer : baseSetup.offers->Offers())
        for (const core::Ref<CustomOfferConfig>& product : offer->OfferConfigs())
            for (const core::Ref<RewardPrefab>& reward : product->RewardsPrefabs())
                ExpectCrateLands(*reward, offer->Name());
    for (const AdsOffersScripablePool& pool : baseSetup.adsOffers->Pools())
        for (const core::Ref<AdsOffersPrefab>& offer : pool.Rewards)
            ExpectCrateLands(offer->RewardPrefab(), offer->Id());
    for (const core::Ref<ChestConfig>& crate : crates->CratesPrefabs()) {
        // MoveNext has to run before the first Current; an empty table skips the loop.
        DestributionEnumerator entries = crate->Destribution().GetEnumerator();
        while (entries.MoveNext())
            ExpectCrateLands(*entries.Current(), crate->UnifyID());
        EXPECT_EQ(crate->Destribution().WeightT3(), 0) << crate->UnifyID();
    }
    // The advert slot comes first and holds a crate of its own.
    const auto& slots = profile->Crates().Slots();
    // ASSERT ends the test on a wrong count, which keeps the indexing below in range.
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_TRUE(dynamic_cast<AdsIntervalSlot*>(slots[0].Get()));
    // Slots 1 to 4 are compared with slot 0, not with one another.
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_TRUE(dynamic_cast<BuyableSlot*>(slots[i].Get())) << i;
        EXPECT_NE(slots[i]->Crate().CrateUid(), slots[0]->Crate().CrateUid());
    }
    EXPECT_TRUE(baseSetup.offers->GetByName("notEnoughGold"));
}

} // namespace
} // namespace progress_tests
