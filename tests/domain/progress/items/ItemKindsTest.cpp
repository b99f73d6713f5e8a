/*
 * Checks how item configuration turns into working items: perks by tier, boosters, battle entities
 * and craft recipes. Each registry is built from a small inline JSON document, so a test states
 * exactly the data it depends on and no profile is needed. Items and prefabs are then fetched from
 * that registry by id and examined through their concrete types. The order of entries in a list
 * often decides the result, and several tests list tiers out of order to show it. The last test
 * feeds in recipes that cannot be resolved and reads the error text.
 */
#include "core/json/JsonReader.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/PerkCondition.h"
#include "domain/progress/root/ConfigFile.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

using namespace Tarvok::Progress;

namespace {

// Makes a perk the way the configuration does, from a map with an id and a factor. The id is what
// the tests compare; the factor is the same for every perk made here.
std::shared_ptr<const PerkPrefab> PerkOf(int id) {
    core::Json perk = core::Json::NewObject();
    perk.Set("perkID", id);
    perk.Set("_coef", 1.5f);
    return PerkPrefab::FromMap(perk);
}

// Collects the ids of the open perks in walking order, as plain numbers that read well in a
// failure message.
std::vector<int> Walk(const ItemActivePerkEnumerator& perks) {
    std::vector<int> ids;
    for (const PerkPrefab& perk : perks)
        ids.push_back(static_cast<int>(perk.perkID()));
    return ids;
}

TEST(ItemKindsTest, TheActivePerksEndAtTheFirstLockedOne) {
    // The tiers are deliberately out of order: 1, 3, 2. At tier 2 the walk stops at perk 203 and
    // does not go on to 202, although tier 2 would allow it, so a configuration has to list its
    // perks by rising tier for all of them to open in turn.
    const std::vector<PerkCondition> conditions{
        {ItemTier::tier_1, PerkOf(201)}, {ItemTier::tier_3, PerkOf(203)}, {ItemTier::tier_2, PerkOf(202)}};
    EXPECT_EQ(Walk({ItemTier::tier_1, &conditions}), std::vector<int>{201});
    EXPECT_EQ(Walk({ItemTier::tier_2, &conditions}), std::vector<int>{201}) << "tier 3 locks the rest";
    EXPECT_EQ(Walk({ItemTier::tier_3, &conditions}), (std::vector<int>{201, 203, 202}));
    // An item without a condition list has no perks; the null list is accepted and gives an empty
    // walk.
    EXPECT_TRUE(Walk({ItemTier::tier_4, nullptr}).empty());

    ItemActivePerkEnumerator walk(ItemTier::tier_4, &conditions);
    // Before the first MoveNext there is no current perk, and asking for one throws.
    EXPECT_THROW(walk.Current(), core::IndexOutOfRange);
    Walk(walk);
    ASSERT_TRUE(walk.MoveNext()) << "a range-for walks a copy";
    // The first step after the range-for still lands on the first perk, 201, so the loop did not
    // move this enumerator.
    EXPECT_EQ(walk.Current().perkID(), Tarvok::Battle::BackEnd::PerkID::Player_Autorestore);
}

TEST(ItemKindsTest, BoostersAreTimedOrServeOneBattle) {
    // The id decides which item an entry becomes, and "kind" decides its class: 401 is the repair
    // kit and usable, 402 the engine booster and temporal. Empty sections are written out as empty
    // lists.
    const core::Ref<ItemRegistry> registry = ItemRegistry::FromJson(core::ParseJson(R"({
        "resources":[],"other":[],"equipment":[{"id":1,"category":1,"icon":"x","entity":"e",
                      "damage":[[1,0],[1,0],[1,0],[1,0]],"rate":[[1,0],[1,0],[1,0],[1,0]]}],
        "boosters":[
          {"id":401,"kind":"usable","icon":"x","perk":{"perkID":201}},
          {"id":402,"kind":"temporal","duration":125,"icon":"x","perk":{"perkID":202,"_coef":1.2},
           "perkConditions":[{"minTier":1,"perk":{"perkID":202,"_coef":1.1}},
                              {"minTier":2,"perk":{"perkID":203,"_coef":1.2}}]}]})"),
                                                                    "config/ItemsPrefabsConfig");
    core::Ref<InventoryItem> usable = registry->Get(ItemID::Boosters_RepairKit)->BuildItem();
    core::Ref<InventoryItem> timed = registry->Get(ItemID::Boosters_AddEngine)->BuildItem();
    ASSERT_TRUE(dynamic_cast<UsableBooster*>(usable.Get()));
    auto* temporal = dynamic_cast<TemporalBooster*>(timed.Get());
    ASSERT_TRUE(temporal);
    // A booster for one battle can be taken out of its slot again, while a timed one cannot.
    EXPECT_TRUE(static_cast<ItemBooster&>(*usable).IsUnmontable());
    EXPECT_FALSE(temporal->IsUnmontable());
    EXPECT_EQ(temporal->Duration(), 125);

    const std::vector<PerkCondition>& own =
        static_cast<ItemBooster&>(*usable).BoostersPrefab().PerksByCondition();
    ASSERT_EQ(own.size(), 1u) << "without conditions the perk serves from tier 1";
    EXPECT_EQ(own[0].MinTier(), ItemTier::tier_1);
    EXPECT_EQ(own[0].Perk().perkID(), Tarvok::Battle::BackEnd::PerkID::Player_Autorestore);
    // The booster is walked as a tier 1 item, so its second condition, perk 203 from tier 2, stays
    // locked.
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
    // The first line has the same id for both boosters but another class: fixed text for one
    // battle, a duration for the timed one.
    EXPECT_TRUE(dynamic_cast<Characteristic_CustomString*>(usable->GetCharacteristics()[0].Get()));
    EXPECT_TRUE(dynamic_cast<Characteristic_Duration*>(timed->GetCharacteristics()[0].Get()));
}

TEST(ItemKindsTest, TheBattleEntityIsTheFirstConditionTheTierMeets) {
    const core::Ref<ItemRegistry> registry = ItemRegistry::FromJson(core::ParseJson(R"({
        "resources":[],"other":[],"boosters":[],"equipment":[
          {"id":1,"category":1,"icon":"x","entity":"base","damage":[[1,0],[1,0],[1,0],[1,0]],
           "rate":[[1,0],[1,0],[1,0],[1,0]],"entities":[{"minTier":2,"minLevel":90,"entity":"two"},
           {"minTier":4,"entity":"four"},{"minTier":1,"entity":"one"},{"minTier":2,"entity":"late"}]},
          {"id":2,"category":1,"icon":"x","entity":"base","damage":[[1,0],[1,0],[1,0],[1,0]],
           "rate":[[1,0],[1,0],[1,0],[1,0]],"entities":[{"minTier":3,"entity":"three"},
           {"minTier":3,"entity":"again"}]}]})"),
                                                                    "config/ItemsPrefabsConfig");
    // One lookup: the item, the tier it is asked at, and the entity name expected back.
    struct Case {
        ItemID item;
        ItemTier tier;
        const char* entity;
    };
    // The list order decides, not the tiers: a later condition never beats an earlier
    // match, and the level is not consulted.
    const Case cases[] = {
        {ItemID::WeaponMainMachinegun, ItemTier::tier_1, "one"},
        {ItemID::WeaponMainMachinegun, ItemTier::tier_2, "two"},
        {ItemID::WeaponMainMachinegun, ItemTier::tier_4, "two"},
        {ItemID::WeaponMainFlamethrower, ItemTier::tier_2, "base"},
        {ItemID::WeaponMainFlamethrower, ItemTier::tier_4, "three"},
    };
    for (const Case& c : cases) {
        // At tier 1 the first gun skips "two" and "four" and reaches "one"; at tier 4 it already
        // stops at "two", the first entry. The second gun needs tier 3, so at tier 2 it falls back
        // to its own entity "base".
        const auto* prefab = dynamic_cast<const ItemEquipmentPrefab*>(registry->Get(c.item));
        ASSERT_TRUE(prefab);
        EXPECT_EQ(prefab->GetEntity(c.tier), c.entity)
            << static_cast<int>(c.item) << " at tier " << static_cast<int>(c.tier);
    }
}

// Two resources and one gun whose recipes stand as given.
core::Ref<ItemRegistry> WithRecipes(const std::string& recipes) {
    // The recipe text is pasted into the document as it stands, so it must be a complete JSON
    // list. A recipe that cannot be resolved makes this call throw, before there is any registry
    // to return.
    return ItemRegistry::FromJson(core::ParseJson(R"({"other":[],"boosters":[],
        "resources":[{"id":201,"resource":1,"type":1,"tier":1,"icon":"x"},
                     {"id":206,"resource":6,"type":1,"tier":1,"icon":"x"}],
        "equipment":[{"id":1,"category":1,"icon":"x","entity":"e","recipes":)" +
                                                  recipes + R"(,
                      "damage":[[1,0],[1,0],[1,0],[1,0]],"rate":[[1,0],[1,0],[1,0],[1,0]]}]})"),
                                  "config/ItemsPrefabsConfig");
}

TEST(ItemKindsTest, RecipesTurnTheirConfigurationIntoMaterials) {
    // The second material leaves out its tier and the second recipe is null, which covers the
    // default and the gap in one list.
    const core::Ref<ItemRegistry> registry =
        WithRecipes(R"([{"materials":[{"equipment":1,"tier":1},{"equipment":1},{"resource":6,"count":5}]},
                        null])");
    core::Ref<ItemEquipment> gun;
    {
        // The guard surrounds building the item and not reading the registry, since that is when
        // the warning appears.
        testing_support::ExpectLog warning(core::LogLevel::Warning, "Reciept materials is null");
        gun = core::Ref<ItemEquipment>(
            dynamic_cast<ItemEquipment*>(registry->Get(ItemID::WeaponMainMachinegun)->BuildItem().Get()));
    }
    ASSERT_TRUE(gun);
    // The recipe is chosen by the item's current tier: tier 1 uses the first entry, tier 2 the
    // null one, and tier 3 lies past the end of the list. The last two both give a null pointer,
    // so callers have to check for it.
    const CraftReciept* recipe = gun->CurrentReforgeReciept();
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->Materials().size(), 3u);
    // Both entries must come out the same, which shows that a missing tier means tier 1. The
    // material points at the registry's own prefab, here that of the very gun the recipe belongs
    // to.
    for (size_t i = 0; i < 2; ++i) {
        const auto* equipment = dynamic_cast<const MaterialEquipment*>(recipe->Materials()[i].Get());
        ASSERT_TRUE(equipment) << i;
        EXPECT_EQ(equipment->ItemId, ItemID::WeaponMainMachinegun);
        EXPECT_EQ(equipment->Tier, ItemTier::tier_1);
        EXPECT_EQ(equipment->ItemPrefab.Get(), registry->Get(ItemID::WeaponMainMachinegun));
    }
    const auto* resource = dynamic_cast<const MaterialResource*>(recipe->Materials()[2].Get());
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->Resource, ResourceID::Transformator);
    EXPECT_EQ(resource->NeedCount, 5);
    // The recipe names resource 6, and the material finds the item that stands for it, the one
    // with id 206.
    EXPECT_EQ(resource->ItemPrefab.Get(), registry->Get(ItemID::ResourceTransformator));

    // A recipe left out stays empty, so reforging from that tier has none.
    gun->ChangeTier(ItemTier::tier_2);
    EXPECT_EQ(gun->CurrentReforgeReciept(), nullptr);
    gun->ChangeTier(ItemTier::tier_3);
    EXPECT_EQ(gun->CurrentReforgeReciept(), nullptr);

    {
        testing_support::ExpectLog error(core::LogLevel::Error, "Unknown craft material configuration");
        // Missing configuration is logged and gives no material; it does not throw by itself.
        EXPECT_EQ(CraftMaterial::Create(nullptr), nullptr);
    }
}

TEST(ItemKindsTest, ARecipeMaterialWithoutItsItemIsNamed) {
    // Three ways to fail: equipment 7 and resource 13 are not in the registry, while 201 is there
    // but is a resource and not equipment.
    for (const char* recipes :
         {R"([{"materials":[{"equipment":7}]}])", R"([{"materials":[{"resource":13}]}])",
          R"([{"materials":[{"equipment":201}]}])"}) {
        try {
            WithRecipes(recipes);
            // Reached when no error was thrown. It records the recipe and lets the loop go on, so
            // one run reports every case that fails.
            ADD_FAILURE() << recipes;
        } catch (const ConfigError& error) {
            // The message must name the file, the section and the entry's index, so that the
            // faulty entry can be found. The text is searched for and not compared whole, which
            // leaves room for more detail around it.
            EXPECT_NE(std::string(error.what())
                          .find("config/ItemsPrefabsConfig:equipment[0]: has a recipe material with no "
                                "configuration"),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
