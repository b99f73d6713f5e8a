// Damaged saves of a played profile: the profile comes back from the backup, the
// damaged file is kept aside untouched, and no later write replaces what was good.
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "framework/FApplication.h"
#include "framework/save/ProgressFiles.h"
#include "framework/save/SaveHealth.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/InventoryItem.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/statistics/Statistic.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <unistd.h>

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;
using testing_support::ExpectLog;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class SaveRecoveryTest : public ProgressFixture {
protected:
    Bytes Read(const char* file) const {
        std::ifstream in(folder / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Put(const char* file, const Bytes& bytes) const {
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Clear() const {
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::permissions(entry.path(), fs::perms::owner_all);
            fs::remove_all(entry.path());
        }
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    int Stars() const { return profile->Consumables().Stars().Value(); }
    // The uid of the gun fitted in the main slot, 0 when the slot is empty.
    int FittedGun() const {
        const core::Ref<ItemEquipment> gun = profile->Inventory().Fitting().MainWeapon().Equipment().Value();
        return gun ? gun->Uid() : 0;
    }
    size_t Items() const { return profile->Inventory().Storage().AllItems().size(); }
    int BackupStars() const {
        auto read = Nimbra::DataProcess::ProgressReader::ReadFile(folder / "progress.back");
        const core::Json document = core::ParseJson(std::string(read.rawData.begin(), read.rawData.end()));
        return document.Get("consumables").Get("stars").AsInt(-1);
    }
    size_t playedItems = 0;
    // A played profile saved twice: the backup holds 122 stars, the live file 123.
    void Play(Bytes& back, Bytes& live) {
        Load();
        profile->Consumables().AddStars(122, "level");
        profile->Inventory().Storage().AddItem(
            items->Get(Tarvok::Progress::ItemID::WeaponMainMachinegun)->BuildItem());
        Tick();
        profile->Consumables().AddStars(1, "level");
        Tick();
        playedItems = Items();
        back = Read("progress.back");
        live = Read("progress.sav");
        ASSERT_FALSE(back.empty());
        ASSERT_FALSE(live.empty());
        profile = nullptr;
    }
    // A damaged live file beside the good backup `back`: the backup answers whole, with
    // the played profile's stars and items, the damaged file is kept aside byte for
    // byte, the damage is reported once, and the player is told progress may be older.
    void LoadBesideBackup(const Bytes& back, const Bytes& damaged) {
        Clear();
        Put("progress.back", back);
        Put("progress.sav", damaged);
        const size_t mark = EventMark();
        {
            ExpectLog parse(core::LogLevel::Error, "Component parse error", 0);
            ExpectLog dropped(core::LogLevel::Warning, "Saved item", 0);
            ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged");
            ExpectLog fromBackup(core::LogLevel::Warning, "read from its backup");
            Load();
        }
        EXPECT_FALSE(profile->WasRebuilt());
        EXPECT_EQ(Stars(), 122);
        EXPECT_EQ(Items(), playedItems);
        EXPECT_EQ(Reports(mark), std::make_pair(1, 1));
        EXPECT_EQ(Read("progress.damaged"), damaged);
        EXPECT_EQ(Nimbra::DataProcess::SaveHealth::TakeUnreadableNews(),
                  (std::vector{Nimbra::DataProcess::UnreadableNews{Nimbra::DataProcess::SavedFile::Progress,
                                                                   true, 0}}))
            << "the backup read whole, and the player is told progress may be older";
    }
    // The "PlayerState" reports and "progress" issues queued since the mark.
    std::pair<int, int> Reports(size_t mark) const {
        std::pair<int, int> seen;
        const auto& queued = Nimbra::Statistic::MetricsController::Queued();
        for (size_t i = mark; i < queued.size(); ++i) {
            if (auto* error = dynamic_cast<const Nimbra::Statistic::ErrorEvent*>(queued[i].get()))
                seen.first += error->group == "PlayerState";
            if (auto* custom = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(queued[i].get()))
                seen.second += custom->Name == "issue" && custom->SingleParam.name == "progress";
        }
        return seen;
    }
};

// The body of a save file.
std::string Body(const Bytes& file) {
    std::string body;
    for (size_t i = 14; i < file.size(); ++i)
        body.push_back(static_cast<char>(file[i] ^ file[4 + (i - 14) % 10]));
    return body;
}

// The body with its first `from` replaced.
std::string Replaced(std::string body, std::string_view from, std::string_view to) {
    const size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) body.replace(at, from.size(), to);
    return body;
}

// A file of the save format around any body, with a key of ones.
Bytes Encoded(const std::string& body) {
    Bytes file = {'q', 'v', 'k', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (char c : body)
        file.push_back(static_cast<uint8_t>(c ^ 1));
    return file;
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    // The name the damaged file is kept under.
    const char* keptAs = "progress.damaged";
    bool folder = false;
    bool unreadable = false;
};

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"cut to 3 bytes", [](Bytes& f) { f.resize(3); }},
        {"cut to 14 bytes", [](Bytes& f) { f.resize(14); }},
        {"flipped bit in the key", [](Bytes& f) { f[5] ^= 0x01; }},
        {"flipped bit in the body", [](Bytes& f) { f.back() ^= 0x01; }},
        {"body cut in half", [](Bytes& f) { f.resize(14 + (f.size() - 14) / 2); }},
        {"invalid JSON", [](Bytes& f) { f = Encoded(R"({"pilot":{"path":)"); }},
        {"top level array", [](Bytes& f) { f = Encoded("[1,2,3]"); }},
        {"top level number", [](Bytes& f) { f = Encoded("42"); }},
        {"empty object", [](Bytes& f) { f = Encoded("{}"); }},
        {"deep nesting", [](Bytes& f) { f = Encoded(std::string(600, '[') + std::string(600, ']')); }},
        {"version 2", [](Bytes& f) { f[3] = 2; }, "progress.v2"},
        {"empty file", [](Bytes& f) { f.clear(); }},
        {"a folder in its place", [](Bytes&) {}, "progress.damaged", true},
        {"not openable", [](Bytes&) {}, "progress.damaged", false, true},
    };
    return damages;
}

TEST_F(SaveRecoveryTest, ADamagedLiveFileGivesTheBackupAndIsKeptAside) {
    Bytes back, live;
    Play(back, live);
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        if (damage.unreadable && ::geteuid() == 0) continue; // root opens any file
        Clear();
        Put("progress.back", back);
        Bytes damaged = live;
        damage.apply(damaged);
        if (damage.folder)
            fs::create_directories(folder / "progress.sav" / "inside");
        else
            Put("progress.sav", damaged);
        if (damage.unreadable) fs::permissions(folder / "progress.sav", fs::perms::none);

        const size_t mark = EventMark();
        {
            ExpectLog aside(core::LogLevel::Warning, std::string(": kept as ") + damage.keptAs);
            ExpectLog fromBackup(core::LogLevel::Warning, "read from its backup");
            Load();
        }
        EXPECT_TRUE(profile->WasLoaded());
        EXPECT_EQ(Stars(), 122);
        EXPECT_EQ(Reports(mark), std::make_pair(1, 1));
        EXPECT_EQ(Files(), (std::vector<std::string>{"progress.back", damage.keptAs}));
        // The player is told the game goes on from an older copy, and of a newer
        // game's file by its version.
        const auto news = Nimbra::DataProcess::SaveHealth::TakeUnreadableNews();
        ASSERT_EQ(news.size(), 1u);
        EXPECT_TRUE(news[0].olderCopy);
        EXPECT_EQ(news[0].newerVersion, std::string_view(damage.keptAs) == "progress.v2" ? 2 : 0);
        if (damage.unreadable) fs::permissions(folder / damage.keptAs, fs::perms::owner_all);
        if (!damage.folder) {
            EXPECT_EQ(Read(damage.keptAs), damaged);
        }

        // Two writes later the backup is one of ours and the damaged file is still there.
        profile->Consumables().AddStars(5, "level");
        Tick();
        EXPECT_EQ(Read("progress.back"), back) << "the first write keeps the good backup";
        profile->Consumables().AddStars(5, "level");
        Tick();
        if (!damage.folder) {
            EXPECT_EQ(Read(damage.keptAs), damaged);
        }
        Load();
        EXPECT_EQ(Stars(), 132);
    }
}

TEST_F(SaveRecoveryTest, WithBothFilesDamagedANewProfileStartsBesideThem) {
    Bytes back, live;
    Play(back, live);
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        if (damage.folder || damage.unreadable) continue;
        Clear();
        Bytes damagedBack = back, damagedLive = live;
        damage.apply(damagedBack);
        damage.apply(damagedLive);
        Put("progress.back", damagedBack);
        Put("progress.sav", damagedLive);
        const std::string keptLive = damage.keptAs;
        const std::string keptBack = "progress.back" + keptLive.substr(keptLive.find('.'));

        const size_t mark = EventMark();
        {
            ExpectLog aside(core::LogLevel::Warning, ": kept as ", 2);
            Load();
        }
        EXPECT_FALSE(profile->WasLoaded());
        EXPECT_EQ(Stars(), 0);
        EXPECT_EQ(Reports(mark), std::make_pair(2, 2));
        profile->Consumables().AddStars(1, "level");
        Tick();
        profile->Consumables().AddStars(1, "level");
        Tick();
        std::vector<std::string> expected = {keptBack, "progress.back", keptLive, "progress.sav"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Files(), expected);
        EXPECT_EQ(Read(keptLive.c_str()), damagedLive);
        EXPECT_EQ(Read(keptBack.c_str()), damagedBack);
    }
}

TEST_F(SaveRecoveryTest, ADamagedFileNoBackupAndAnEarlierDamageKeepEachFile) {
    // No backup to fall back on: a new profile, and the file stays for recovery.
    Put("progress.sav", Encoded("[1,2,3]"));
    {
        ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged");
        Load();
    }
    EXPECT_FALSE(profile->WasLoaded());
    // A second damage later does not replace the first one kept.
    Put("progress.sav", Encoded("not json"));
    {
        ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged.2");
        Load();
    }
    EXPECT_EQ(Read("progress.damaged"), Encoded("[1,2,3]"));
    EXPECT_EQ(Read("progress.damaged.2"), Encoded("not json"));
}

// Damage that leaves valid JSON: a section name that lost a letter, a value of the
// wrong type or range. The backup answers, and it still holds the profile after saves.
TEST_F(SaveRecoveryTest, DamageThatStillParsesGivesTheBackup) {
    Bytes back, live;
    Play(back, live);
    const std::string body = Body(live);
    ASSERT_NE(body.find("\"stars\":123"), std::string::npos);
    const struct {
        const char* name;
        std::string damaged;
    } cases[] = {
        {"consumables lost its name", Replaced(body, "\"consumables\":", "\"cOnsumables\":")},
        {"journey lost its name", Replaced(body, "\"journay\":", "\"jourNay\":")},
        {"inventory lost its name", Replaced(body, "\"inventory\":", "\"invEntory\":")},
        {"a later section lost its name", Replaced(body, "\"crates\":", "\"crAtes\":")},
        {"a key inside a section lost its name", Replaced(body, "\"stars\":", "\"sTars\":")},
        {"stars a text", Replaced(body, "\"stars\":123", "\"stars\":\"lots\"")},
        {"stars negative", Replaced(body, "\"stars\":123", "\"stars\":-5")},
        {"stars past 32 bits", Replaced(body, "\"stars\":123", "\"stars\":2147483648")},
        {"stars a huge double", Replaced(body, "\"stars\":123", "\"stars\":1e308")},
        {"levels a text", Replaced(body, "\"levels\":[", "\"levels\":\"x\",\"was\":[")},
        {"an item tier out of range", Replaced(body, "\"tier\":1", "\"tier\":9")},
        {"a card counter a text", Replaced(body, "\"cardsReceived\":[0", "\"cardsReceived\":[\"0\"")},
        {"a card counter negative", Replaced(body, "\"cardsReceived\":[0", "\"cardsReceived\":[-1")},
        {"twelve card counters", Replaced(body, "\"cardsReceived\":[", "\"cardsReceived\":[0,")},
        {"the card list an object", Replaced(body, "\"cardsReceived\":[", "\"cardsReceived\":{},\"was\":[")},
        {"a connector not an object", Replaced(body, "\"cntr\":[", "\"cntr\":[5,")},
        {"a connector id out of range", Replaced(body, "\"nid\":1", "\"nid\":40")},
        {"a connector user id a number", Replaced(body, "\"nid\":1", "\"uid\":7,\"nid\":1")},
        {"a plane slot uid a text",
         Replaced(body, "\"slots\":[{\"uid\":", "\"slots\":[{\"uid\":\"1\",\"was\":")},
        {"a plane slot uid lost its name", Replaced(body, "\"slots\":[{\"uid\":", "\"slots\":[{\"uId\":")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBesideBackup(back, Encoded(c.damaged));
        EXPECT_TRUE(profile->WasLoaded());
        for (int save = 0; save < 2; ++save) {
            profile->Consumables().AddStars(1, "level");
            Tick();
            EXPECT_EQ(BackupStars(), 122 + save);
        }
        Load();
        EXPECT_EQ(Stars(), 124);
    }
}

// Damage every reader takes for a whole file (a key gone, a key twice, a key's name
// changed, a byte of a value) breaks the file's proof: beside a good backup the
// backup answers, the damaged file is kept aside byte for byte, and the saves that
// follow never make it the backup. Random flipped bytes are all found the same way.
TEST_F(SaveRecoveryTest, DamageTheReadersTakeBreaksTheProofAndTheBackupAnswers) {
    Bytes back, live;
    Play(back, live);
    Load();
    const int gun = FittedGun();
    ASSERT_NE(gun, 0);
    profile = nullptr;
    const std::string body = Body(live);
    const std::string gunEntry = "{\"uid\":" + std::to_string(gun) + ",";
    const struct {
        const char* name;
        std::string damaged;
    } cases[] = {
        {"the stars key gone", Replaced(body, "\"stars\":123,", "")},
        {"the stars key twice", Replaced(body, "\"stars\":123", "\"stars\":123,\"stars\":0")},
        {"the fitted gun's uid key changed",
         Replaced(body, gunEntry, "{\"uiz\":" + std::to_string(gun) + ",")},
        {"a byte of the stars", Replaced(body, "\"stars\":123", "\"stars\":128")},
        {"a byte of the next uid", Replaced(body, "\"nuid\":", "\"nuid\":9")},
        {"the gold key's name changed", Replaced(body, "\"gold\":", "\"gald\":")},
        {"the proof gone", "{" + body.substr(body.find(',') + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBesideBackup(back, Encoded(c.damaged));
        EXPECT_EQ(FittedGun(), gun);
        for (int save = 0; save < 2; ++save) {
            profile->Consumables().AddStars(1, "level");
            Tick();
            EXPECT_EQ(BackupStars(), 122 + save);
        }
        Load();
        EXPECT_EQ(Stars(), 124);
        EXPECT_EQ(FittedGun(), gun);
        EXPECT_EQ(Items(), playedItems);
    }

    // 200 flipped bytes anywhere in the live file: none changes a value unseen.
    std::mt19937 random(20261230);
    int unseen = 0;
    for (int flip = 0; flip < 200; ++flip) {
        Clear();
        Put("progress.back", back);
        Bytes damaged = live;
        damaged[random() % damaged.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        Put("progress.sav", damaged);
        {
            ExpectLog parse(core::LogLevel::Error, "Component parse error", 0);
            ExpectLog dropped(core::LogLevel::Warning, "Saved ", 0);
            ExpectLog aside(core::LogLevel::Warning, ": kept as progress.", 0);
            ExpectLog fromBackup(core::LogLevel::Warning, "read from its backup", 0);
            Load();
        }
        unseen += Stars() != 122 || Items() != playedItems || FittedGun() != gun;
        Nimbra::DataProcess::SaveHealth::TakeUnreadableNews();
    }
    EXPECT_EQ(unseen, 0);
}

// Where the JSON value that starts at `at` ends.
size_t ValueEnd(const std::string& text, size_t at) {
    if (text[at] == '"') {
        for (size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        for (size_t i = at; i < text.size(); ++i) {
            if (text[i] == '"') {
                i = ValueEnd(text, i) - 1;
            } else if (text[i] == '{' || text[i] == '[') {
                ++depth;
            } else if ((text[i] == '}' || text[i] == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']')
        ++i;
    return i;
}

// Every key of the played profile, each damaged four ways beside a good backup: a
// file that keeps such damage unseen would be read in place of the backup. A sweep
// of some 2,500 loads, run when TARVOK_SAVE_SWEEP is set.
TEST_F(SaveRecoveryTest, EverySingleKeyDamageIsFound) {
    if (!std::getenv("TARVOK_SAVE_SWEEP")) GTEST_SKIP() << "set TARVOK_SAVE_SWEEP to sweep every key";
    Bytes back, live;
    Play(back, live);
    const std::string body = Body(live);
    std::vector<std::pair<size_t, size_t>> keys; // the key's quote, its value
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '"') continue;
        const size_t end = ValueEnd(body, i);
        if (end < body.size() && body[end] == ':') keys.emplace_back(i, end + 1);
        i = end - 1;
    }
    int tried = 0, unseen = 0;
    for (const auto& [key, value] : keys) {
        const size_t valueEnd = ValueEnd(body, value);
        const std::string name = body.substr(key, value - 1 - key);
        std::vector<std::string> damaged;
        std::string gone = body;
        const bool commaAfter = body[valueEnd] == ',';
        gone.erase(commaAfter ? key : key - 1, valueEnd - key + 1);
        damaged.push_back(gone);
        damaged.push_back(std::string(body).insert(valueEnd, "," + name + ":0"));
        std::string renamed = body;
        renamed[key + 1] = renamed[key + 1] == 'z' ? 'y' : static_cast<char>(renamed[key + 1] + 1);
        damaged.push_back(renamed);
        std::string changed = body;
        const size_t last = body[value] == '"' ? value + 1 : valueEnd - 1;
        if (last < valueEnd && std::isalnum(static_cast<unsigned char>(body[last]))) {
            changed[last] = changed[last] == '9'   ? '8'
                            : changed[last] == 'z' ? 'y'
                                                   : static_cast<char>(changed[last] + 1);
            damaged.push_back(changed);
        }
        for (const std::string& text : damaged) {
            ++tried;
            Clear();
            Put("progress.back", back);
            Put("progress.sav", Encoded(text));
            {
                ExpectLog any(core::LogLevel::Warning, "", 0);
                ExpectLog errors(core::LogLevel::Error, "", 0);
                Load();
            }
            if (!fs::exists(folder / "progress.damaged") || Stars() != 122) {
                ++unseen;
                ADD_FAILURE() << "unseen: " << name << " in " << text.substr(key > 40 ? key - 40 : 0, 100);
            }
            Nimbra::DataProcess::SaveHealth::TakeUnreadableNews();
        }
    }
    std::printf("single-key damages tried: %d, unseen: %d\n", tried, unseen);
    EXPECT_EQ(unseen, 0);
}

// With no backup, a damaged value costs only itself: a wrong gold or fuel leaves the
// stars, a wrong next uid leaves every item and the fitting.
TEST_F(SaveRecoveryTest, WithoutABackupADamagedValueCostsOnlyItself) {
    Bytes back, live;
    Play(back, live);
    Load();
    const int gun = FittedGun();
    const int gold = profile->Consumables().Gold().Value();
    profile = nullptr;
    const std::string body = Body(live);
    const struct {
        const char* name;
        std::string damaged;
        int stars;
    } cases[] = {
        {"gold a text", Replaced(body, "\"gold\":", "\"gold\":\"x\",\"was\":"), 123},
        {"fuel a list", Replaced(body, "\"fuel\":{", "\"fuel\":[],\"was\":{"), 123},
        {"the fuel count negative", Replaced(body, "\"count\":", "\"count\":-1,\"was\":"), 123},
        {"the next uid a text", Replaced(body, "\"nuid\":", "\"nuid\":\"x\",\"was\":"), 123},
        {"the stars key's name changed", Replaced(body, "\"stars\":", "\"sTars\":"), 0},
        {"a byte of the stars", Replaced(body, "\"stars\":123", "\"stars\":128"), 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Put("progress.sav", Encoded(c.damaged));
        {
            ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged");
            ExpectLog rebuilt(core::LogLevel::Warning, "did not read whole");
            // The first, strict read of the file fails the section; the rescue keeps it.
            ExpectLog parse(core::LogLevel::Error, "Component parse error", 0);
            ExpectLog leftOut(core::LogLevel::Warning, "Saved value left out", 0);
            Load();
        }
        EXPECT_TRUE(profile->WasRebuilt());
        EXPECT_EQ(Stars(), c.stars);
        EXPECT_EQ(Items(), playedItems);
        EXPECT_EQ(FittedGun(), gun);
        if (std::string_view(c.name) != "gold a text") {
            EXPECT_EQ(profile->Consumables().Gold().Value(), gold);
        }
        EXPECT_EQ(Nimbra::DataProcess::SaveHealth::TakeUnreadableNews(),
                  (std::vector{Nimbra::DataProcess::UnreadableNews{Nimbra::DataProcess::SavedFile::Progress,
                                                                   false, 0}}));
        Tick();
        Load();
        EXPECT_EQ(Stars(), c.stars) << "written at once, and whole";
        EXPECT_EQ(FittedGun(), gun);
    }
}

// With no backup, a damaged fitting costs the fitting alone: every stored item stays,
// and the main gun goes back to the first machine gun as for a new jet.
TEST_F(SaveRecoveryTest, WithoutABackupADamagedFittingCostsOnlyTheFitting) {
    Bytes back, live;
    Play(back, live);
    const std::string body = Body(live);
    const struct {
        const char* name;
        std::string damaged;
    } cases[] = {
        {"the fitting's name changed", Replaced(body, "\"fitting\":", "\"fitTing\":")},
        {"the fitting a number", Replaced(body, "\"fitting\":{", "\"fitting\":7,\"was\":{")},
        {"the fitting gone", Replaced(body, "\"fitting\":", "\"gone\":")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Put("progress.sav", Encoded(c.damaged));
        {
            ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged");
            ExpectLog rebuilt(core::LogLevel::Warning, "did not read whole");
            ExpectLog parse(core::LogLevel::Error, "Component parse error", 0);
            ExpectLog fitting(core::LogLevel::Warning, "Saved value left out: the fitting starts new");
            Load();
        }
        EXPECT_TRUE(profile->WasRebuilt());
        EXPECT_EQ(Items(), playedItems) << "the stored guns are all there";
        EXPECT_NE(FittedGun(), 0) << "the jet has a main gun";
        EXPECT_EQ(Stars(), 123);
    }
}

// With no backup, what the damaged file still holds is kept and the rest starts new;
// the file stays aside and the player is told. A section an older game did not write
// yet is no damage.
TEST_F(SaveRecoveryTest, WithoutABackupTheDamagedFileGivesWhatItHolds) {
    Bytes back, live;
    Play(back, live);
    Clear();
    const std::string damaged = Replaced(Body(live), "\"journay\":", "\"jourNay\":");
    Put("progress.sav", Encoded(damaged));
    {
        ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged");
        ExpectLog rebuilt(core::LogLevel::Warning, "did not read whole");
        Load();
    }
    EXPECT_TRUE(profile->WasRebuilt());
    EXPECT_EQ(Stars(), 123);
    EXPECT_EQ(Nimbra::DataProcess::SaveHealth::TakeUnreadableNews(),
              (std::vector{
                  Nimbra::DataProcess::UnreadableNews{Nimbra::DataProcess::SavedFile::Progress, false, 0}}));
    EXPECT_EQ(Nimbra::DataProcess::SaveHealth::KeptFiles().back(), folder / "progress.damaged");
    Tick();
    EXPECT_EQ(Files(), (std::vector<std::string>{"progress.damaged", "progress.sav"}));

    // A counter of the card list that does not read leaves the others and the section.
    Clear();
    Put("progress.sav",
        Encoded(Replaced(Body(live), "\"cardsReceived\":[0,0,0", "\"cardsReceived\":[0,\"x\",5")));
    {
        ExpectLog rebuilt(core::LogLevel::Warning, "'cardsReceived[1]' is the text \"x\"");
        ExpectLog aside(core::LogLevel::Warning, ": kept as progress.damaged");
        Load();
    }
    EXPECT_TRUE(profile->WasRebuilt());
    EXPECT_EQ(profile->Stat().CardsReceived(1), 0);
    EXPECT_EQ(profile->Stat().CardsReceived(2), 5);
    EXPECT_EQ(Stars(), 123);

    Clear();
    core::Json older = core::ParseJson(Body(live));
    // A file written before the crates were, and before files carried their proof.
    ASSERT_TRUE(older.Erase("crates"));
    ASSERT_TRUE(older.Erase("_proof"));
    ASSERT_TRUE(older.Erase("_proven"));
    Put("progress.sav", Encoded(core::WriteJson(older)));
    Load();
    EXPECT_FALSE(profile->WasRebuilt());
    EXPECT_EQ(Stars(), 123);
    EXPECT_EQ(Files(), (std::vector<std::string>{"progress.sav"}));
}

// A data folder removed while the game runs is made again by the next save; a disk
// that refuses writes leaves the last file, no temporary one, and one line in the
// log while the player is told, until a save goes through again.
TEST_F(SaveRecoveryTest, ARemovedFolderIsMadeAgainAndARefusingDiskIsTold) {
    using Nimbra::DataProcess::SaveHealth;
    using Nimbra::DataProcess::WriteFault;
    Load();
    profile->Consumables().AddStars(122, "level");
    Tick();
    // Gone with nothing changed, the file is written again at the next tick.
    std::filesystem::remove_all(folder);
    {
        ExpectLog remade(core::LogLevel::Warning, "was gone and is made again");
        Tick();
    }
    EXPECT_TRUE(SaveExists());
    std::filesystem::remove_all(folder);
    profile->Consumables().AddStars(1, "level");
    {
        ExpectLog remade(core::LogLevel::Warning, "was gone and is made again");
        Nimbra::FApplication::Close();
    }
    Load();
    EXPECT_EQ(Stars(), 123) << "closing wrote the profile into the folder made again";

    for (int error : {ENOSPC, EACCES}) {
        SCOPED_TRACE(error);
        const Bytes before = Read("progress.sav");
        Nimbra::DataProcess::SetWriteFaultHook([error](const std::filesystem::path&) { return error; });
        profile->Consumables().AddStars(1, "level");
        {
            ExpectLog failed(core::LogLevel::Error, "Progress could not be written", 1);
            Tick();
            Tick();
            Tick();
            EXPECT_EQ(failed.Seen(), 1) << "one line for a run of failures";
        }
        EXPECT_EQ(SaveHealth::Failing(), error == ENOSPC ? WriteFault::DiskFull : WriteFault::NotWritable);
        EXPECT_TRUE(profile->IsDirty());
        EXPECT_EQ(Read("progress.sav"), before);
        EXPECT_FALSE(std::filesystem::exists(folder / "progress.tmp"));
        Nimbra::DataProcess::SetWriteFaultHook(nullptr);
        Tick();
        EXPECT_EQ(SaveHealth::Failing(), WriteFault::None);
        EXPECT_FALSE(profile->IsDirty());
    }
}

} // namespace
