/*
 * Runs a battle for tests without real time or a network: a level and a direct connection share
 * one socket, and the test moves the clock by hand. Frame advances that clock and updates the
 * level and then the connection, whose data arrives in Apply and is collected into the lists that
 * tests read. The tick source, stopwatch and current interval are global, so the constructor sets
 * them and the destructor clears the two callbacks.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/core/TickSource.h"
#include "domain/simulation/core/UpdateInterval.h"

namespace battle_test {

namespace {
std::string FixtureFolder() {
    // The source folder is a macro fixed at build time, so the fixtures are found from whatever
    // directory the tests run in.
    std::string folder = TARVOK_SOURCE_DIR;
    folder.append("/tests/domain/simulation/fixtures");
    return folder;
}
} // namespace

TestResources::TestResources()
    : folder_(FixtureFolder()) {}

std::optional<std::string> TestResources::Load(std::string_view path) const {
    // Entries in extra win over files of the same path, which lets a test replace a fixture
    // without touching the disk.
    auto it = extra.find(path);
    if (it != extra.end()) return it->second;
    return folder_.Load(path);
}

namespace {
class Fitting : public Tarvok::Model::IFittingConfigProvider {
public:
    Fitting(int32_t hp, double atime, double damage)
        : hp_(hp)
        , atime_(atime)
        , damage_(damage) {}
    int32_t HitPoints() const override { return hp_; }
    // Gives the player one weapon, with its values nested as {"wpn": {"atime": ..., "damage":
    // ...}}.
    std::vector<Tarvok::Model::EquipmentConfig> GetEqipmentsConfig() const override {
        Tarvok::Model::EquipmentConfig weapon;
        weapon.EntityID = "player.wpn.main.machingun";
        weapon.Config = core::Json::NewObject();
        core::Json wpn = core::Json::NewObject();
        wpn.Set("atime", atime_);
        wpn.Set("damage", damage_);
        weapon.Config.Set("wpn", wpn);
        return {weapon};
    }
    std::vector<core::Json> GetPerksData() const override { return {}; }

private:
    int32_t hp_;
    double atime_;
    double damage_;
};
} // namespace

Core::PlayerDefinition_New DefaultPlayer(float attackKoef, int32_t hitPoints, double atime, double damage) {
    Core::PlayerPlaneConfig plane;
    plane.EntityID = "player.plane.falcon";
    plane.Characteristics.AttakKoef = attackKoef;
    return Core::PlayerDefinition_New(plane, Fitting(hitPoints, atime, damage));
}

// Resources passed in are kept as a plain pointer, so they must outlive the battle. With null the
// battle uses its own.
Battle::Battle(const std::string& levelID, Core::PlayerDefinition_New player, TestResources* res,
               std::optional<int32_t> startTicks)
    : resources(res ? res : &ownResources) {
    Core::SetTickSource([] { return 12345; });
    // The callback captures this battle, so it must not stay installed after the battle is
    // destroyed.
    Core::UpdateInterval::SetStopwatch([this] { return clockMs_; });
    // No frame of an earlier battle may leak its steps into this one's start.
    Core::UpdateInterval::SetCurrent(Core::UpdateInterval());
    std::vector<Core::PlayerDefinition_New> players;
    players.push_back(std::move(player));
    start = std::make_unique<Core::StartLevelData>(levelID, "music", Tarvok::Model::Difficulty::Normal, 0,
                                                   std::move(players));
    if (startTicks) start->StartTicks = *startTicks;
    start->LoadLevelData(*resources);
    connection = std::make_unique<BackEnd::DirectLevelConnection>(socket);
    // Connected before the level is created and started, so that no data can arrive unheard.
    connection->OnDataReady.Connect([this](const Core::UpdateData& data) { Apply(data); });
    BackEnd::BattleServices services;
    services.Resources = resources;
    services.Rewards = &rewards;
    level = BackEnd::LevelBackend::Create(*start, {&socket}, services);
    level->Start();
    Core::UpdateInterval::Update();
    Core::UpdateInterval::Reset();
}

Battle::~Battle() {
    // The level goes first, while the clock callbacks it may use are still in place.
    level.Reset();
    Core::SetTickSource({});
    Core::UpdateInterval::SetStopwatch({});
}

int Battle::Frame(int64_t ms) {
    clockMs_ += ms;
    Core::UpdateInterval::Update();
    const int steps = Core::UpdateInterval::Current().Steps;
    // A short frame may not fill a step, and then nothing is updated. Otherwise the level runs
    // first, so the connection handles what this frame produced.
    if (steps > 0) {
        level->Update();
        connection->Update();
    }
    return steps;
}

void Battle::Apply(const Core::UpdateData& data) {
    const int32_t upTo = data.Snapshot.Frame;
    // Accepts frames after the last one applied, up to this snapshot. With lastApplied 10 and upTo
    // 12, records of 11 and 12 pass while 10 and 13 do not.
    auto fresh = [&](int32_t frame) { return frame > lastApplied && frame <= upTo; };
    for (const auto* list : {data.EntitiesUpdate->Activated, data.EntitiesUpdate->Dectivated}) {
        const int kind = list == data.EntitiesUpdate->Activated ? 0 : 1;
        for (const auto& r : *list) {
            if (!fresh(r.Frame)) continue;
            auto key = std::make_tuple(kind, static_cast<int>(r.EntityID), static_cast<int>(r.Frame));
            // Counts a record that appears again with the same kind, entity and frame within the
            // accepted range. Repeats of older frames were skipped above and do not count.
            if (seenActivations.count(key)) ++duplicateRecords;
            seenActivations.insert(key);
        }
    }
    for (const auto& r : *data.ShotsUpdate->AddedShots)
        if (fresh(r.SpawnFrame)) shotsAdded.push_back(r);
    for (const auto& r : *data.EventsData->Actions)
        if (fresh(r.Frame)) events.push_back(r);
    // Moved forward last, because the filters above still compare with the old value.
    lastApplied = upTo;
}

} // namespace battle_test
