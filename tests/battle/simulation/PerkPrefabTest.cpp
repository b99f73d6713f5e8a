/*
 * Perk prefabs are written out as JSON maps and battle perks are built from those maps, so both
 * sides must agree on the ids. The tests follow a prefab through its map, the characteristic shown
 * to the player and its effect on a fitting request. They need no running game.
 */
#include "battle/simulation/perks/Perk.h"
#include "battle/simulation/perks/PerkPrefabs.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace Tarvok::Battle::BackEnd;

TEST(PerkPrefabs, PerkMapsCarryTheIdAndOwnKeysAndBuildTheirBattlePerk) {
    const core::Json restore = RestoreOnDeath().Serialize();
    // A perk without a value of its own writes the id and nothing else.
    EXPECT_EQ(restore.Size(), 1u);
    EXPECT_EQ(restore.Get("perkID").AsInt(), 201);

    const core::Json loot = PerkLevelLootStars(0.3f).Serialize();
    EXPECT_EQ(loot.Get("perkID").AsInt(), 200);
    EXPECT_FLOAT_EQ(loot.Get("_coef").AsFloat(), 0.3f);
    const core::Json replace =
        PerkEquipmentReplaceEntity("player.wpn.main.laser", CharacteristicID::None).Serialize();
    EXPECT_EQ(replace.Get("_replaceTo").AsString(), "player.wpn.main.laser");

    std::vector<std::unique_ptr<PerkPrefab>> prefabs;
    prefabs.push_back(std::make_unique<RestoreOnDeath>());
    prefabs.push_back(std::make_unique<PerkShipSpeed>(1.2f));
    prefabs.push_back(std::make_unique<StarMultiplier>(0.3f));
    prefabs.push_back(std::make_unique<HpMultipler>(1.5f));
    prefabs.push_back(std::make_unique<PerkLevelInterractAgentSpeed>(1.1f));
    // Create gets only the map, so a matching Id proves the map is enough to pick the perk.
    for (const auto& prefab : prefabs)
        EXPECT_EQ(Perk::Create(prefab->Serialize())->Id, prefab->perkID());
}

// Multipliers show their distance from one: 1.25 gives +25 and 0.9 gives -10. With precision 0 the
// value is already rounded, 12.5 to 12 and 13.5 to 14.
TEST(PerkPrefabs, CharacteristicsShowGainsAndAddedFractions) {
    struct Case {
        PerkCharacteristic shown;
        CharacteristicID id;
        float value;
        int32_t precision;
    };
    const Case cases[] = {
        {PerkShipSpeed(1.25f).GetCharacteristic(), CharacteristicID::SpeedBoost, 25.0f, 1},
        {HpMultipler(0.9f).GetCharacteristic(), CharacteristicID::HpMultipler, -10.0f, 1},
        // Loot stars and the star multiplier store the added fraction: 0.3 shows +30 %.
        {PerkLevelLootStars(0.3f).GetCharacteristic(), CharacteristicID::SpawnStarsMultypler, 30.0f, 1},
        {StarMultiplier(0.3f).GetCharacteristic(), CharacteristicID::StarsMultiplier, 30.0f, 0},
        {StarMultiplier(0.125f).GetCharacteristic(), CharacteristicID::StarsMultiplier, 12.0f, 0},
        {StarMultiplier(0.135f).GetCharacteristic(), CharacteristicID::StarsMultiplier, 14.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown.Type, PerkCharacteristic::Kind::Persent);
        EXPECT_EQ(c.shown.Id, c.id);
        EXPECT_NEAR(c.shown.Current, c.value, 1e-4f);
        EXPECT_EQ(c.shown.Upgraded, c.shown.Current);
        EXPECT_EQ(c.shown.Precision, c.precision);
    }
    EXPECT_EQ(RestoreOnDeath().GetCharacteristic().Type, PerkCharacteristic::Kind::SingleString);
    EXPECT_EQ(RestoreOnDeath().GetCharacteristic().Id, CharacteristicID::AutoRestore);
}

// Starting from one, 1.5 and then 2.0 give 3.0; adding the gains would give 2.5.
TEST(PerkPrefabs, FittingHitPointPerksMultiply) {
    FittingProcessRequest request;
    HpMultipler(1.5f).Process(request);
    HpMultipler(2.0f).Process(request);
    EXPECT_FLOAT_EQ(request.HpMultypler, 3.0f);
}

} // namespace
