/*
 * Checks perk assets from both sides: what they write into a map and what they become when read
 * from one. A map's perkID selects the class, both for the asset and for the battle perk created
 * from it, and the other keys belong to that class. The remaining checks cover the values shown to
 * the player and the factor that assets put into a fitting request.
 */
#include "domain/simulation/perks/Perk.h"
#include "domain/simulation/perks/PerkPrefabs.h"

#include "core/json/JsonReader.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace Tarvok::Battle::BackEnd;

TEST(PerkPrefabs, PerkMapsCarryTheIdAndOwnKeysAndBuildTheirBattlePerk) {
    const core::Json restore = RestoreOnDeath().Serialize();
    // This perk has no value of its own, so the id is the only key.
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
    // Goes through the base class and the written map alone, so it fails if an asset's id and the
    // perk created for that id drift apart.
    for (const auto& prefab : prefabs)
        EXPECT_EQ(Perk::Create(prefab->Serialize())->Id, prefab->perkID());
}

TEST(PerkPrefabs, CharacteristicsShowGainsAndAddedFractions) {
    struct Case {
        PerkCharacteristic shown;
        CharacteristicID id;
        float value;
        int32_t precision;
    };
    // Speed and hit point perks store a whole factor, shown as (factor - 1) * 100: 1.25 gives 25
    // and 0.9 gives -10. The star multiplier also rounds to a whole percent, with a tie going to
    // the even number: 12.5 becomes 12 and 13.5 becomes 14. Cutting off would give 12 and 13,
    // rounding halves up 13 and 14, so the pair rules out both.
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
        // These perks offer no separate upgraded value, so both fields must agree.
        EXPECT_EQ(c.shown.Upgraded, c.shown.Current);
        EXPECT_EQ(c.shown.Precision, c.precision);
    }
    EXPECT_EQ(RestoreOnDeath().GetCharacteristic().Type, PerkCharacteristic::Kind::SingleString);
    EXPECT_EQ(RestoreOnDeath().GetCharacteristic().Id, CharacteristicID::AutoRestore);
}

TEST(PerkPrefabs, ConfiguredMapsBecomeTheirAssetAndWriteThemselvesBack) {
    const char* maps[] = {R"({"perkID":150,"_coef":1.25})",
                          R"({"perkID":200,"_coef":0.3})",
                          R"({"perkID":201})",
                          R"({"perkID":202,"_coef":1.2})",
                          R"({"perkID":203,"_coef":1.3})",
                          R"({"perkID":204,"_factor":0.5})",
                          R"({"perkID":70,"_replaceTo":"player.wpn.main.laser"})"};
    for (const char* text : maps) {
        const core::Json map = core::ParseJson(text);
        const auto asset = PerkPrefab::FromMap(map);
        ASSERT_TRUE(asset) << text;
        EXPECT_EQ(static_cast<int>(asset->perkID()), map.Get("perkID").AsInt()) << text;
        const core::Json written = asset->Serialize();
        // Equal sizes, together with the loop over the source's keys, show that nothing was lost
        // and nothing was added.
        ASSERT_EQ(written.Size(), map.Size()) << text;
        for (const core::JsonMember& member : map.Members()) {
            if (member.value.IsString())
                EXPECT_EQ(written.Get(member.key).AsString(), member.value.AsString()) << text;
            else
                EXPECT_FLOAT_EQ(written.Get(member.key).AsFloat(), member.value.AsFloat()) << text;
        }
    }
    // Kept out of the table above because it does not come back whole: _characteristic is read
    // into the asset but not written, so three keys go in and two come out.
    const auto replace =
        PerkPrefab::FromMap(core::ParseJson(R"({"perkID":70,"_replaceTo":"e","_characteristic":51})"));
    EXPECT_EQ(static_cast<int>(replace->GetCharacteristic().Id), 51);
    EXPECT_EQ(replace->Serialize().Size(), 2u) << "the line's id stays with the asset";

    const struct {
        const char* map;
        const char* error;
    } faults[] = {
        {R"({"perkID":1})", "UnknownPerk Weapon_MashineGun_DoubleShot"},
        {R"({"perkID":150})", "\"_coef\""},
        {R"({"perkID":202,"_coef":"fast"})", "\"_coef\""},
        {R"({"perkID":204,"_coef":0.5})", "\"_factor\""},
        {R"({"perkID":70})", "\"_replaceTo\""},
        {R"({"_coef":1.2})", "\"perkID\""},
        {R"([150])", "map"},
    };
    // Each error text is only searched for within the message. A value of the wrong type is
    // reported under its key just like a missing one, _coef does not stand in for _factor, and an
    // id that has a name but no asset is reported by that name.
    for (const auto& fault : faults) {
        try {
            PerkPrefab::FromMap(core::ParseJson(fault.map));
            ADD_FAILURE() << fault.map;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(fault.error), std::string::npos) << e.what();
        }
    }
}

TEST(PerkPrefabs, FittingHitPointPerksMultiply) {
    FittingProcessRequest request;
    HpMultipler(1.5f).Process(request);
    HpMultipler(2.0f).Process(request);
    // The factors multiply, 1.5 * 2.0 = 3.0, where adding the gains of 0.5 and 1.0 would give 2.5.
    EXPECT_FLOAT_EQ(request.HpMultypler, 3.0f);
}

} // namespace
