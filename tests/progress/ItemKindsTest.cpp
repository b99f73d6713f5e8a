/*
 * Checks which perks of an item are active at a tier, and how the booster kinds differ. The first
 * test walks hand-made conditions through the enumerator; the second builds a small registry from
 * JSON and inspects the items it produces. Perks are told apart by their perkID throughout.
 */
#include "core/json/JsonReader.h"
#include "progress/items/BoosterItems.h"
#include "progress/items/ItemRegistry.h"
#include "progress/items/PerkCondition.h"

#include <gtest/gtest.h>

using namespace Tarvok::Progress;

namespace {

core::Json PerkOf(int id) {
    core::Json perk = core::Json::NewObject();
    perk.Set("perkID", id);
    return perk;
}

// Collects the ids in walking order, so a comparison covers the order as well as the choice of
// perks.
std::vector<int> Walk(const ItemActivePerkEnumerator& perks) {
    std::vector<int> ids;
    for (const core::Json& perk : perks)
        ids.push_back(perk.Get("perkID").AsInt());
    return ids;
}

TEST(ItemKindsTest, TheActivePerksEndAtTheFirstLockedOne) {
    // The tiers are deliberately out of order. At tier 2 the walk stops at the tier 3 entry and
    // never reaches perk 2, although its own tier would allow it; at tier 3 it yields 1, 3, 2 as
    // listed.
    const std::vector<PerkCondition> conditions{
        {ItemTier::tier_1, PerkOf(1)}, {ItemTier::tier_3, PerkOf(3)}, {ItemTier::tier_2, PerkOf(2)}};
    EXPECT_EQ(Walk({ItemTier::tier_1, &conditions}), std::vector<int>{1});
    EXPECT_EQ(Walk({ItemTier::tier_2, &conditions}), std::vector<int>{1}) << "tier 3 locks the rest";
    EXPECT_EQ(Walk({ItemTier::tier_3, &conditions}), (std::vector<int>{1, 3, 2}));
    // A null list is accepted and gives an empty walk.
    EXPECT_TRUE(Walk({ItemTier::tier_4, nullptr}).empty());

    ItemActivePerkEnumerator walk(ItemTier::tier_4, &conditions);
    // The enumerator starts before the first perk, so Current needs a successful MoveNext first.
    EXPECT_THROW(walk.Current(), core::IndexOutOfRange);
    Walk(walk);
    ASSERT_TRUE(walk.MoveNext()) << "a range-for walks a copy";
    EXPECT_EQ(walk.Current().Get("perkID").AsInt(), 1);
}

TEST(ItemKindsTest, BoostersAreTimedOrServeOneBattle) {
    const core::Ref<ItemRegistry> registry = ItemRegistry::FromJson(core::ParseJson(R"({
        "resources":[],"other":[],"equipment":[{"id":1,"category":1,"icon":"x","entity":"e",
                      "damage":[[1,0],[1,0],[1,0],[1,0]],"rate":[[1,0],[1,0],[1,0],[1,0]]}],
        "boosters":[
          {"id":401,"kind":"usable","icon":"x","perk":{"perkID":201}},
          {"id":402,"kind":"temporal","duration":125,"icon":"x","perk":{"perkID":202,"_coef":1.2},
           "perkConditions":[{"minTier":1,"perk":{"perkID":202}},{"minTier":2,"perk":{"perkID":203}}]}]})"),
                                                                    "config/ItemsPrefabsConfig");
    // The "kind" field chooses the class: entry 401 is usable and becomes a UsableBooster, 402 is
    // temporal and becomes a TemporalBooster with its duration.
    core::Ref<InventoryItem> usable = registry->Get(ItemID::Boosters_RepairKit)->BuildItem();
    core::Ref<InventoryItem> timed = registry->Get(ItemID::Boosters_AddEngine)->BuildItem();
    ASSERT_TRUE(dynamic_cast<UsableBooster*>(usable.Get()));
    auto* temporal = dynamic_cast<TemporalBooster*>(timed.Get());
    ASSERT_TRUE(temporal);
    EXPECT_TRUE(static_cast<ItemBooster&>(*usable).IsUnmontable());
    EXPECT_FALSE(temporal->IsUnmontable());
    EXPECT_EQ(temporal->Duration(), 125);

    // Entry 401 has only a "perk", so one condition for tier 1 is made from it.
    const std::vector<PerkCondition>& own =
        static_cast<ItemBooster&>(*usable).BoostersPrefab().PerksByCondition();
    ASSERT_EQ(own.size(), 1u) << "without conditions the perk serves from tier 1";
    EXPECT_EQ(own[0].MinTier(), ItemTier::tier_1);
    EXPECT_EQ(own[0].Perk().Get("perkID").AsInt(), 201);
    // Entry 402 lists perk 202 from tier 1 and 203 from tier 2; a newly built booster has just the
    // first active.
    EXPECT_EQ(Walk(temporal->ActivePerks()), std::vector<int>{202});

    // Both list how long they serve, then the perk as an ability of the last tier.
    for (const core::Ref<InventoryItem>& booster : {usable, timed}) {
        const CharacteristicList lines = booster->GetCharacteristics();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]->Id, CharacteristicID::ConsumeType);
        EXPECT_FALSE(lines[0]->IsAblility);
        EXPECT_TRUE(lines[1]->IsAblility);
        EXPECT_EQ(lines[1]->Tier, ItemTier::tier_4);
    }
    // The first line has the same id for both kinds but another type: a fixed text for one battle,
    // a duration for the timed one.
    EXPECT_TRUE(dynamic_cast<Characteristic_CustomString*>(usable->GetCharacteristics()[0].Get()));
    EXPECT_TRUE(dynamic_cast<Characteristic_Duration*>(timed->GetCharacteristics()[0].Get()));
}

} // namespace
