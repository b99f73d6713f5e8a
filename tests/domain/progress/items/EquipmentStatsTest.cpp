/*
 * Checks the figures that items and the fitting compute from their configuration: damage, attack
 * time, hit points, drone counts, and the text lines that show them. Single items are built at a
 * chosen tier and level and read directly. For the totals, the shipped plane and item lists are
 * edited in memory and put in place before the profile loads, so that plane, armour and perk
 * factors all have known values. Most expected numbers can be worked out by hand from the factors
 * the tests set.
 */
#include "core/json/JsonReader.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/Inventory.h"

#include <fstream>
#include <sstream>

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

// The name is given without folder or extension: ShippedAsset("ShipsCollection") reads
// ShipsCollection.json from content/config in the source tree. Each call parses the file again, so
// a test may edit the result without changing the file or another test's data.
core::Json ShippedAsset(const char* name) {
    std::ifstream file(std::string(TARVOK_SOURCE_DIR "/content/config/") + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return core::ParseJson(text.str());
}

class EquipmentStatsTest : public ProgressFixture {
protected:
    // The tier is set before the level, since levels belong to tiers: tier 1 ends at level 15,
    // while a call below asks for level 30 in tier 2.
    template <class T>
    core::Ref<T> Build(ItemID id, ItemTier tier = ItemTier::tier_1, int level = 1) {
        auto item = items->Get(id)->BuildItem().As<T>();
        item->ChangeTier(tier);
        item->SetLevel(level);
        return item;
    }
};

TEST_F(EquipmentStatsTest, WeaponsArmourAndBaysComputeTheirStats) {
    auto gun = Build<ItemWeapon>(ItemID::WeaponMainMachinegun, ItemTier::tier_1, 5);
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->CurrentDamage(), 18);
    EXPECT_FLOAT_EQ(gun->CurrentAttackTime(), 1.0f / 2.4f);
    // Attack power is damage times shots per second, rounded: 18 x 2.4 = 43.2, so 43. The battle
    // configuration carries the same damage and attack time under "wpn".
    EXPECT_EQ(gun->AttackPower(), 43);
    const Tarvok::Model::EquipmentConfig config = gun->GetConfig();
    EXPECT_EQ(config.EntityID, "player.wpn.main.machingun");
    EXPECT_EQ(config.Config.Get("wpn").Get("damage").AsInt(), 18);
    EXPECT_NEAR(config.Config.Get("wpn").Get("atime").AsFloat(), 1.0f / 2.4f, 1e-6f);

    auto armour = Build<ItemArmor>(ItemID::ArmorComposite);
    ASSERT_TRUE(armour);
    EXPECT_EQ(armour->CurrentHP(), 120);
    // Perks unlock by tier: the shipped armour has one at tier 3 and one at tier 4.
    const auto count = [](const ItemActivePerkEnumerator& perks) {
        size_t n = 0;
        for ([[maybe_unused]] const PerkPrefab& perk : perks)
            ++n;
        return n;
    };
    EXPECT_EQ(count(armour->ActivePerks()), 0u);
    armour->ChangeTier(ItemTier::tier_3);
    EXPECT_EQ(count(armour->ActivePerks()), 1u);
    // The battle configuration lists just the unlocked perks, so at tier 3 it holds one of the
    // armour's two.
    EXPECT_EQ(armour->GetConfig().Perks.Get("list").Size(), 1u);

    auto bay = Build<ItemAttackDroneBay>(ItemID::DroneBayMachinegun);
    ASSERT_TRUE(bay);
    // The count range (1, 2) of tier 1 is walked from level 1 to 15.
    EXPECT_EQ(bay->CurrentCount(), 1);
    // Level 15 is the end of the range, so the count reaches 2, and the configuration built next
    // must carry the new count.
    bay->SetLevel(15);
    EXPECT_EQ(bay->CurrentCount(), 2);
    const core::Json drones = bay->GetConfig().Config.Get("droneBay");
    EXPECT_EQ(drones.Get("sObj").AsString(), "player.drone.machinegun");
    EXPECT_EQ(drones.Get("cnt").AsInt(), 2);
    // The two kinds of bay write different keys: an attack bay sends penetrate and no coolDown,
    // while the avenger sends coolDown.
    EXPECT_TRUE(drones.Has("penetrate"));
    EXPECT_FALSE(drones.Has("coolDown"));
    auto avenger = Build<AvengerDroneBay>(ItemID::DronBayAvenger, ItemTier::tier_2, 30);
    ASSERT_TRUE(avenger);
    EXPECT_EQ(avenger->GetDroneType(), EDroneTypes::edr_avenger);
    EXPECT_TRUE(avenger->GetConfig().Config.Get("droneBay").Has("coolDown"));
    avenger->SetLevel(15);
    EXPECT_FLOAT_EQ(avenger->CurrentAbilityRange(), 480.0f);

    RangeByTier range;
    range.values[0] = {1.0f, 3.0f};
    range.values[1] = {1.0f, 3.0f};
    EXPECT_EQ(RoundStat(ItemEquipmentPrefab::AtLevel(range, ItemTier::tier_1, 1)), 1);
    // Level 8 lies halfway between 1 and 15: (8 - 1) / (15 - 1) = 0.5, so the range from 1 to 3
    // gives 2. Level 30 is the end of tier 2 and gives the full 3.
    EXPECT_EQ(RoundStat(ItemEquipmentPrefab::AtLevel(range, ItemTier::tier_1, 8)), 2);
    EXPECT_EQ(RoundStat(ItemEquipmentPrefab::AtLevel(range, ItemTier::tier_2, 30)), 3);
    EXPECT_THROW(range.GetValue(static_cast<ItemTier>(5)), std::invalid_argument);

    // The curve starts at 10 and adds 2 for each level after the first, so level 5 gives 10 + 4 x
    // 2 = 18. Level 0 gives 10 and not 8, because levels below 1 count as 1.
    const IncrementableValue curve{10.0f, 2.0f};
    EXPECT_FLOAT_EQ(curve.GetValue(1), 10.0f);
    EXPECT_FLOAT_EQ(curve.GetValue(5), 18.0f);
    EXPECT_FLOAT_EQ(curve.GetValue(0), 10.0f);
}

TEST_F(EquipmentStatsTest, TheFittingTotalsFollowThePlaneArmourPerksAndReforges) {
    core::Json planes = ShippedAsset("ShipsCollection");
    core::Json first = planes.Get("ships").At(0);
    first.Set("damage", 1.5);
    first.Set("hp", 1.5);
    ships = ShipCollectionPrefab::FromJson(planes, "planes");
    core::Json config = ShippedAsset("ItemsPrefabsConfig");
    // Entry 40 is the armour fitted below. Its perks are replaced by a single hit-point multiplier
    // of 1.2 that is open from tier 1, so the totals depend on one known perk.
    for (core::Json& entry : config.Get("equipment").Items())
        if (entry.Get("id").AsInt() == 40)
            entry.Set("perks", core::ParseJson(R"([{"minTier":1,"perk":{"perkID":150,"_coef":1.2}}])"));
    items = ItemRegistry::FromJson(config, "items");
    // Loading comes after both lists are replaced, because the profile takes its planes and items
    // from them.
    Load();
    Fitting& fitting = profile->Inventory().Fitting();
    EXPECT_EQ(fitting.HitPints().Value(), 120);
    auto* gun = profile->Inventory().Storage().GetFirstEquipment(EquipmentCategory::MainWeapon);
    gun->SetLevel(5);
    // The gun's 43 times the plane's 1.5 is 64.5, which rounds up to 65. The level was changed on
    // the stored gun itself, and the fitting has to follow without the slot being set again.
    EXPECT_EQ(fitting.AttackPower().Value(), 65);

    auto armour = items->Get(ItemID::ArmorComposite)->BuildItem().As<ItemEquipment>();
    profile->Inventory().Storage().AddItem(armour, "test");
    fitting.GetSlot(FittingSlotID::Armor).SetEquipment(armour);
    // Base 80 plus the armour's 120 is 200; the plane makes it 300 and the perk 360. Before the
    // armour it was 80 x 1.5 = 120.
    EXPECT_EQ(fitting.HitPints().Value(), 360);
    EXPECT_EQ(profile->Inventory().Fitting().HitPoints(), 360);
    // The window's perk line comes from the asset whose figure the fitting applied.
    EXPECT_EQ(armour->GetCharacteristics().back()->GetString(false, 0),
              "Характеристика HpMultipler:  <* c:fff;>20.0%</>");

    // A reforge changes the tier but not the level; the totals follow it.
    gun->ChangeTier(ItemTier::tier_2);
    EXPECT_EQ(fitting.AttackPower().Value(),
              static_cast<int>(static_cast<float>(gun->AttackPower()) * 1.5f + 0.5f));
    // Rules out a total that simply stayed where it was before the reforge.
    EXPECT_GT(fitting.AttackPower().Value(), 65);
}

TEST_F(EquipmentStatsTest, CharacteristicLinesShowTheChangeOfTheNextStep) {
    // The line shows the current value and then the step to the next one, here 7 - 5 = +2. When
    // both are equal the step is left out instead of being shown as +0.
    EXPECT_EQ(Characteristic_Int(5, 7, CharacteristicID::Armor_hp).GetString(true, 0),
              "Характеристика Armor_hp:  <* c:fff;>5</>  <* c:8c8;>+2</>");
    EXPECT_EQ(Characteristic_Int(5, 5, CharacteristicID::Armor_hp).GetString(true, 0),
              "Характеристика Armor_hp:  <* c:fff;>5</>");
    // With the last constructor argument true and GetString given false, a rise takes the colour
    // c88, which the next check shows for a fall.
    EXPECT_EQ(Characteristic_Int(5, 7, CharacteristicID::Armor_hp, true).GetString(false, 0),
              "Характеристика Armor_hp:  <* c:fff;>5</>  <* c:c88;>+2</>");
    EXPECT_EQ(Characteristic_Int(7, 5, CharacteristicID::Armor_hp).GetString(true, 0),
              "Характеристика Armor_hp:  <* c:fff;>7</>  <* c:c88;>-2</>");
    EXPECT_EQ(
        Characteristic_Float(1.5f, 1.75f, 2, CharacteristicID::WeaponBasicRateOfFire).GetString(true, 0),
        "Характеристика WeaponBasicRateOfFire:  <* c:fff;>1.50</>  <* c:8c8;>+0.25</>");
    EXPECT_EQ(Characteristic_Persent(20.0f, 20.0f, 0, CharacteristicID::SpeedBoost).GetString(true, 0),
              "Характеристика SpeedBoost:  <* c:fff;>20%</>");
    EXPECT_EQ(Characteristic_Duration::TimeText(60), "60s");
    // Minutes appear from 61 seconds on, so 60 still reads "60s". The seconds after them are
    // padded to two digits: 125 is 2 x 60 + 5, written "2m 05s".
    EXPECT_EQ(Characteristic_Duration::TimeText(61), "1m 01s");
    EXPECT_EQ(Characteristic_Duration::TimeText(125), "2m 05s");

    // The last step of tier 4 shows the item as it stands.
    auto gun = items->Get(ItemID::WeaponMainMachinegun)->BuildItem().As<ItemWeapon>();
    gun->ChangeTier(ItemTier::tier_4);
    gun->SetLevel(120);
    EXPECT_EQ(gun->GetUpgraded().Tier, ItemTier::tier_4);
    std::vector<core::Ref<Characteristic>> lines;
    // The lines are added to a vector the caller passes in, and damage comes fourth, at index 3.
    gun->GetBasicChareacterictic(lines);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3]->Id, CharacteristicID::WeaponBasicDamage);
}

} // namespace
} // namespace progress_tests
