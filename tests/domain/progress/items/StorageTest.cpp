/*
 * Runs the item storage of a test profile through adding, spending, saving and loading, and checks
 * the errors of the item configuration. Items are built from the registry, handed to the storage,
 * written to the save file by a tick or a direct save, and read back by another load. Two tests
 * edit or compare the save as JSON, so they rely on the storage and the document agreeing on uids,
 * counts, tiers and levels. Event marks split the analytics queue, so that a check sees just what
 * came after a chosen step.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/math/Random.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "support/LogGuard.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

class StorageTest : public ProgressFixture {
protected:
    // Goes through the profile on every call, so it can be used again after another Load, where a
    // reference taken earlier should be fetched anew.
    Storage& Items() { return profile->Inventory().Storage(); }
    core::Ref<InventoryItem> Build(ItemID id) { return items->Get(id)->BuildItem(); }
};

// Covers the limits of a stack, 0 and 999, and the difference between items that merge by kind and
// items that keep an entry of their own.
TEST_F(StorageTest, StacksMergeCapAndNeverGoNegative) {
    Load();
    ItemResourse& uranium = *Items().GetResource(ResourceID::Uranium);
    EXPECT_EQ(uranium.ItemID(), ItemID::ResourceUranium);
    uranium.AddCount(990, "test");
    // 990 + 20 would make 1010; the count stops at 999 and the surplus is dropped without an
    // error.
    uranium.AddCount(20, "test");
    EXPECT_EQ(uranium.Count(), 999);
    EXPECT_TRUE(profile->IsDirty());
    // Spending more than the stack holds is refused as a whole: 1000 out of 999 throws and takes
    // nothing, while exactly 999 is allowed and leaves 0.
    EXPECT_THROW(uranium.ReduceCount(1000, "test"), std::logic_error);
    EXPECT_EQ(uranium.Count(), 999);
    uranium.ReduceCount(999, "test");
    EXPECT_EQ(uranium.Count(), 0);

    // A loose stack of 5 is poured into the lead stack the storage already owns, so lead goes from
    // 0 to 5 and the list stays at 18 entries.
    auto five = Build(ItemID::ResourceLead).As<StackItem>();
    five->AddCount(5, {});
    Items().AddItem(five, "reward");
    EXPECT_EQ(Items().GetResource(ResourceID::Lead)->Count(), 5);
    EXPECT_EQ(Items().Resources().size(), 18u);
    // Two boosters of the same kind do not merge: they take two entries, told apart by uid alone.
    Items().AddItem(Build(ItemID::Booster_Stars));
    Items().AddItem(Build(ItemID::Booster_Stars));
    ASSERT_EQ(Items().Boosters().size(), 2u);
    EXPECT_NE(Items().Boosters()[0]->Uid(), Items().Boosters()[1]->Uid());
    // A resource refuses a tier change, and a lead stack refuses gold; both are errors of the
    // caller and throw instead of being ignored.
    EXPECT_THROW(Build(ItemID::ResourceLead)->ChangeTier(ItemTier::tier_2), std::logic_error);
    EXPECT_THROW(Items().GetResource(ResourceID::Lead)->StackWith(*Build(ItemID::Consumables_Gold), {}),
                 std::logic_error);
}

// Gains that name a source and every spending reach the analytics with the amount asked
// for; the storage's own merges while loading stay silent.
TEST_F(StorageTest, ResourceChangesReachTheAnalytics) {
    Load();
    ItemResourse& lead = *Items().GetResource(ResourceID::Lead);
    lead.AddCount(990, {});
    size_t mark = EventMark();
    auto twenty = Build(ItemID::ResourceLead).As<StackItem>();
    // The mark is already set, so the exact list of two events checked below also shows that this
    // gain without a source sends nothing.
    twenty->AddCount(20, {});
    // Only 9 of the 20 fit on top of 990, yet the event must say 20, the amount asked for.
    // Spending 4 then leaves 999 - 4 = 995.
    Items().AddItem(twenty, "crate");
    lead.ReduceCount(4, "item.upgrade");
    EXPECT_EQ(lead.Count(), 995);
    EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"ResourceEarned", "ResourceSpent"}));
    // Reads one parameter of the latest event of that name since the mark, as text. A number is
    // turned into decimal digits, and a missing parameter gives "none", so a failed check prints
    // something readable.
    auto param = [&](const char* event, const char* name) {
        for (const auto& p : LastEvent(mark, event)->ParamsList)
            if (p.name == name) return p.text.empty() ? std::to_string(p.integer) : p.text;
        return std::string("none");
    };
    EXPECT_EQ(param("ResourceEarned", "Count"), "20");
    EXPECT_EQ(param("ResourceEarned", "Source"), "crate");
    EXPECT_EQ(param("ResourceSpent", "Count"), "4");
    EXPECT_EQ(param("ResourceSpent", "SpendTarget"), "item.upgrade");

    // The tick writes the save before the new mark is set, so the events looked at next come from
    // the load alone.
    Tick();
    mark = EventMark();
    Load();
    EXPECT_EQ(Items().GetResource(ResourceID::Lead)->Count(), 995);
    // rfind with position 0 can match nowhere but at the start, which makes it a prefix test: no
    // event whose name begins with "Resource" may appear.
    for (const std::string& name : EventsSince(mark))
        EXPECT_NE(name.rfind("Resource", 0), 0u) << name;
}

TEST_F(StorageTest, ABadSavedItemCostsOnlyItself) {
    Load();
    Tick();
    core::Json document = SavedDocument();
    // These values are handles into one tree: the entries pushed onto list below must show up when
    // document is written.
    core::Json storage = document.Get("inventory").Get("storage");
    core::Json list = storage.Get("items");
    // The extra text is pasted in as raw JSON, so it is either empty or starts with its own comma.
    auto entry = [](int uid, int iid, const char* extra) {
        return core::ParseJson("{\"uid\":" + std::to_string(uid) + ",\"iid\":" + std::to_string(iid) + extra +
                               "}");
    };
    list.Push(entry(19, 3, ",\"tier\":2,\"lvl\":7"));    // clashes with the machine gun
    list.Push(entry(30, 5000, ""));                      // outside the table
    list.Push(entry(31, 77, ""));                        // an item the game no longer has
    list.Push(entry(32, 201, ",\"cnt\":1500"));          // a stack over the cap
    list.Push(entry(40, 40, ",\"tier\":9,\"lvl\":500")); // a tier above 4
    list.Push(7);
    WriteSave(core::WriteJson(document));
    // With no backup to read, only the bad items are lost; the file is kept aside.
    std::filesystem::remove(folder / "progress.back");
    {
        testing_support::ExpectLog renumbered(core::LogLevel::Warning, "which is taken: renumbered");
        testing_support::ExpectLog outside(core::LogLevel::Warning, "outside the table");
        testing_support::ExpectLog notObject(core::LogLevel::Warning, "not an object");
        testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as progress.damaged");
        testing_support::ExpectLog rebuilt(core::LogLevel::Warning, "did not read whole");
        Load();
    }
    // Three of the added entries survive or merge: the plasma gun and the item with id 40 join the
    // machine gun as equipment, and the resource goes to its stack. The other three leave nothing
    // behind.
    ASSERT_EQ(Items().Equipment().size(), 3u);
    // The entry that comes first in the list keeps the disputed uid 19; the later one gets a new
    // number but keeps its tier 2 and level 7.
    EXPECT_EQ(Items().Equipment()[0]->Uid(), 19);
    EXPECT_EQ(Items().Equipment()[0]->ItemID(), ItemID::WeaponMainMachinegun);
    EXPECT_EQ(Items().Equipment()[1]->ItemID(), ItemID::WeaponMainPlasmaGun);
    EXPECT_EQ(Items().Equipment()[1]->Level(), 7);
    EXPECT_EQ(Items().Equipment()[1]->Tier(), ItemTier::tier_2);
    EXPECT_GT(Items().Equipment()[1]->Uid(), 19);
    // Values out of range are pulled to the nearest limit instead of costing the item: tier 9
    // becomes 4 and level 500 becomes 120.
    EXPECT_EQ(Items().Equipment()[2]->Tier(), ItemTier::tier_4);
    EXPECT_EQ(Items().Equipment()[2]->Level(), 120);
    // The saved stack carried uid 32, but its count lands in the stack the storage already has,
    // which keeps uid 1; 1500 is cut to 999.
    EXPECT_EQ(Items().GetResource(ResourceID::Condensator)->Count(), 999);
    EXPECT_EQ(Items().GetResource(ResourceID::Condensator)->Uid(), 1);
    // NextUid holds the last number given out, not the next free one, so it must not fall below
    // 40, the highest uid read. The add that follows moves it on, and the new item's uid equals
    // it.
    EXPECT_GE(Items().NextUid(), 40);
    Items().AddItem(Build(ItemID::ArmorComposite));
    EXPECT_EQ(Items().Equipment().back()->Uid(), Items().NextUid());
    EXPECT_GT(Items().NextUid(), 40);
}

// Any sequence of operations survives a save and a load unchanged.
TEST_F(StorageTest, ALongRandomSequenceSurvivesReloads) {
    Load();
    // The fixed seed makes every run draw the same steps, so a failure can be repeated.
    core::Random random(20261228);
    const std::vector<ItemID> addable = {ItemID::WeaponMainShotgun, ItemID::ArmorComposite,
                                         ItemID::DronBayMoloh,      ItemID::Boosters_RepairKit,
                                         ItemID::Booster_Lish,      ItemID::ResourceRuby,
                                         ItemID::ResourceUranium,   ItemID::Consumables_Gold};
    for (int round = 0; round < 10; ++round) {
        for (int step = 0; step < 25; ++step) {
            Consumables& wallet = profile->Consumables();
            // The upper end is left out, as the index draw in case 4 also needs. The draws are 0
            // to 6, and 6 lands in the default branch, which changes a level.
            switch (random.Range(0, 7)) {
            case 0:
                wallet.AddStars(random.Range(0, 500), "level");
                break;
            case 1:
                // The amount is held to what the wallet has: with 120 stars and a draw of 250, 120
                // are spent.
                wallet.ReduceStars(std::min(wallet.Stars().Value(), random.Range(0, 300)), "eqip.upgrade");
                break;
            case 2:
                wallet.AddGold(random.Range(0, 50), "test");
                break;
            case 3:
                // The answer is ignored on purpose of the sequence: an empty tank is an ordinary
                // state here, not a failure.
                wallet.Fuel().TrySpendFuel(1);
                break;
            case 4: {
                auto item =
                    Build(addable[static_cast<size_t>(random.Range(0, static_cast<int>(addable.size())))]);
                // The cast gives null for an item that does not stack, which is then added as
                // built; a stack first gains 1 to 39.
                if (auto stack = item.As<StackItem>()) stack->AddCount(random.Range(1, 40), {});
                Items().AddItem(item, "reward");
                break;
            }
            case 5:
                // One piece of equipment is left in place, so the level change in the default
                // branch keeps finding something to work on.
                if (Items().Equipment().size() > 1) Items().RemoveEquipment(*Items().Equipment().back());
                break;
            default:
                if (!Items().Equipment().empty()) Items().Equipment().front()->SetLevel(random.Range(1, 16));
                break;
            }
            // Uneven time steps let changes driven by the clock, such as the fuel refill, mix with
            // the operations.
            Tick(random.Range(1, 2000));
        }
        // Counters that change on every tick reach the file with the next write.
        profile->MarkAsDirty();
        profile->SaveImmedeate();
        // The advert offers are drawn anew on a load a day after their draw.
        auto withoutDailyDraw = [](const std::string& document) {
            core::Json parsed = core::ParseJson(document);
            parsed.Get("store").Erase("ads_offers");
            return core::WriteJson(parsed);
        };
        // The first text describes the profile in memory, the second the one read back from the
        // file, so a value lost in either writing or reading shows as a difference.
        const std::string before = withoutDailyDraw(profile->GetSaveBlob());
        Load();
        const std::string after = withoutDailyDraw(profile->GetSaveBlob());
        // Finds the first differing character, so the message can show 160 characters from up to
        // 80 before it; a difference at 500 prints from 420, one at 30 from the start.
        const size_t at =
            std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
        ASSERT_EQ(after, before) << "round " << round << " at " << before.substr(at > 80 ? at - 80 : 0, 160);
    }
}

TEST_F(StorageTest, TheConfigurationNamesTheFaultyPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each entry pairs a configuration with the path and reason its error must contain. In the
    // second, id 201 calls for resource 1 but gives 2. The booster case also has no machine gun,
    // yet expects the booster's error, so that check must come after the lists are read.
    const Case cases[] = {
        {R"({"resources":[],"equipment":[],"boosters":[],"other":[]})",
         "equipment: must hold the machine gun"},
        {R"({"resources":[{"id":201,"resource":2,"type":1,"tier":1,"icon":"x"}]})",
         "resources[0].resource: must be the item id minus 200"},
        {R"({"resources":[],"equipment":[{"id":1,"category":1,"icon":"x"}]})",
         "equipment[0].entity: is missing"},
        {R"({"resources":[],"equipment":[{"id":1,"category":1,"icon":"x","entity":"e",)"
         R"("damage":[[1,0],[1,0],[1,0],[1,0]],"rate":[[1,0],[1,0],[1,0],[1,0]]},)"
         R"({"id":1,"category":1,"icon":"x","entity":"e",)"
         R"("damage":[[1,0],[1,0],[1,0],[1,0]],"rate":[[1,0],[1,0],[1,0],[1,0]]}]})",
         "equipment[1].id: is used twice"},
        {R"({"resources":"none"})", "resources: must be an array, not text"},
        {R"({"resources":[],"equipment":[],"other":[],"boosters":[{"id":402,"kind":"temporal","icon":"x",)"
         R"("perk":{"perkID":202}}]})",
         "boosters[0].perk.perkID: perk Player_Speed needs the number \"_coef\""},
        {R"({"resources":[],"equipment":[{"id":1,"category":1,"icon":"x","entity":"e",)"
         R"("damage":[[1,0],[1,0],[1,0],[1,0]],"rate":[[1,0],[1,0],[1,0],[1,0]],)"
         R"("perks":[{"minTier":1,"perk":{"perkID":10}}]}]})",
         "equipment[0].perks[0].perk.perkID: UnknownPerk Weapon_RicochetProperty"},
    };
    for (const Case& c : cases) {
        try {
            // Returning normally is the failure here; the result is not needed. The text is
            // searched for inside the message, which leaves room for other words around it.
            ItemRegistry::FromJson(core::ParseJson(c.json), "config/ItemsPrefabsConfig");
            ADD_FAILURE() << c.json;
        } catch (const ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("config/ItemsPrefabsConfig:") + c.error),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
