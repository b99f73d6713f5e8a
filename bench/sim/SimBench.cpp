// The battle simulation's step cost: one update with 5,000 live allied shots among
// 200 enemy colliders, how that grows from 500 shots, and the heap allocations of a
// steady update. Prints "name value" lines (microseconds, a ratio, a count).
#include "core/Object.h"
#include "core/Statics.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/connection/PlayerSocket.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/core/TextResources.h"
#include "domain/simulation/core/TickSource.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/shots/ShotEmitter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

namespace {
// Relaxed increments are enough, because only the total matters and no other data is ordered by
// it.
std::atomic<long> g_allocations{0};
} // namespace

// Replaces the global operator for the whole program, and the default array form forwards here
// too. A zero size becomes 1 because malloc(0) may return null, which would be mistaken for
// running out of memory.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms must use free to match the malloc above; the size passed to the second is not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Tarvok::Battle;

constexpr int kColliders = 200;
constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 200;
constexpr int64_t kStepMilliseconds = 8;

// Serves the level's files from memory, so disk access stays out of the bench. An unknown path
// gives nullopt rather than an empty text.
class MemoryResources : public Core::TextResources {
public:
    std::optional<std::string> Load(std::string_view path) const override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    // The transparent comparator lets find take a string_view without building a std::string
    // first.
    std::map<std::string, std::string, std::less<>> files;
};

// A field of 20 x 10 enemies 8 apart; shots sit still between them, so each update
// tests every shot against the field without removing any.
MemoryResources MakeResources() {
    MemoryResources r;
    r.files["data/entities/player.plane.falcon"] =
        R"({"head":{},"root":{"colliders":[{"type":1,"radius":4}],"comp":[{"_type":21,"_puid":1},
        {"_type":19,"_puid":2},{"_type":12,"_puid":3,"mWeaponOffset":6}]}})";
    r.files["data/entities/player.wpn.main.machingun"] =
        R"({"head":{},"root":{"comp":[{"_type":13,"_puid":1},{"_type":180,"_puid":2,"interval":-1,"emitters":[3]},
        {"_type":160,"_puid":3,"shotType":1,"spdMul":1,"dmg":{},"bltController":{"type":1,"spd":250,"cldr":2}}]}})";
    // The speed of 0 in this gun is what keeps its shots in place.
    r.files["data/entities/gun"] =
        R"({"head":{},"root":{"comp":[{"_type":160,"_puid":1,"shotType":1,"spdMul":1,"dmg":{"v":1},
        "bltController":{"type":1,"spd":0}}]}})";
    r.files["data/entities/target"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":2}],
        "comp":[{"_type":10,"_puid":1,"maxHP":{"v":100000,"s":0}}]}})";
    // The gun takes iid 1, which Run looks up later. Enemies take 10 to 209, so the ids never
    // clash.
    std::string entities =
        R"({"object":"gun","iid":1,"pos":"0;100;60","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
    for (int i = 0; i < kColliders; ++i) {
        // Columns run from x = -76 to 76 and rows from z = 100 to 172. For i = 21 the enemy stands
        // at x = -68, z = 108.
        const int x = (i % 20) * 8 - 76;
        const int z = (i / 20) * 8 + 100;
        entities += R"(,{"object":"target","iid":)" + std::to_string(10 + i) + R"(,"pos":")" +
                    std::to_string(x) + ";100;" + std::to_string(z) +
                    R"(","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
    }
    r.files["data/levels/bench"] =
        R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
        R"("entities":[)" +
        entities + "]}";
    return r;
}

struct Measure {
    double microseconds = 0.0;
    double allocationsPerUpdate = 0.0;
};

// Builds a level from nothing, times it and tears it down again, so that runs with different shot
// counts do not share a level. It drives time itself: the stopwatch reads clockMs, which only the
// frame lambda advances.
Measure Run(int shots) {
    MemoryResources resources = MakeResources();
    int64_t clockMs = 0;
    // A constant source, so this input does not differ between runs.
    Core::SetTickSource([] { return 4242; });
    Core::UpdateInterval::SetStopwatch([&] { return clockMs; });

    Core::PlayerDefinition_New player;
    // The entity ids here must match keys in MakeResources.
    player.PlaneData.EntityID = "player.plane.falcon";
    player.PlaneData.Characteristics.AttakKoef = 1.0f;
    player.hitPoints = 100;
    Tarvok::Model::EquipmentConfig weapon;
    weapon.EntityID = "player.wpn.main.machingun";
    weapon.Config = core::Json::NewObject();
    core::Json wpn = core::Json::NewObject();
    // The plane holds its fire: only the placed shots are in the air.
    wpn.Set("atime", 100000.0);
    wpn.Set("damage", 1.0);
    weapon.Config.Set("wpn", wpn);
    player.EquipmentConfigs.push_back(weapon);
    std::vector<Core::PlayerDefinition_New> players{player};
    Core::StartLevelData start("bench", "music", Tarvok::Model::Difficulty::Normal, 0, std::move(players));
    start.LoadLevelData(resources);

    // The level works with the socket, the connection and the resources, so these locals have to
    // outlive it; it is released explicitly before they go.
    BackEnd::DirectPlayerSocket socket;
    BackEnd::DirectLevelConnection connection(socket);
    BackEnd::BattleServices services;
    services.Resources = &resources;
    core::Ref<BackEnd::LevelBackend> level = BackEnd::LevelBackend::Create(start, {&socket}, services);
    level->Start();
    Core::UpdateInterval::Update();
    Core::UpdateInterval::Reset();

    // Moves the clock by 8 ms, then updates the level and the connection only if that produced at
    // least one step. Removed objects are released on each call, so they do not pile up between
    // updates.
    auto frame = [&] {
        clockMs += kStepMilliseconds;
        Core::UpdateInterval::Update();
        if (Core::UpdateInterval::Current().Steps > 0) {
            level->Update();
            connection.Update();
        }
        core::ReleaseRemoved();
    };
    connection.Controll.StartNewTarget();
    // Shots are placed only once the level is in Process. The limit of 10 seconds of level time
    // ends the wait if that state is not reached.
    while (level->State() != Core::LevelState::Process && level->CurrentTime < 10.0f)
        frame();

    auto* gun = level->GetEntity(1)->GetComponent<BackEnd::ShotEmitter>();
    for (int i = 0; i < shots; ++i) {
        // Cells between the enemies, several shots to a cell.
        const float x = static_cast<float>((i % 20) * 8 - 72);
        // Shots fill 20 x 10 cells, and each further 200 are shifted by 0.1 along z. For i = 205,
        // x = -32 and z = 104.1. With 5,000 shots the largest shift is 2.4, which still leaves
        // them outside the enemies' radius of 2.
        const float z = static_cast<float>(((i / 20) % 10) * 8 + 104) + static_cast<float>(i / 200) * 0.1f;
        level->ShotManager().SpawnShot(*gun, 0, core::Vec3(x, 100.0f, z), core::Vec3(0.0f, 0.0f, 1.0f));
    }
    // Lets work caused by spawning the shots settle, so the timed frames show the steady cost.
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();

    using Clock = std::chrono::steady_clock;
    // The counter is read before the clock starts and again after it stops, which keeps both reads
    // out of the timing.
    const long allocationsBefore = g_allocations.load();
    const auto began = Clock::now();
    for (int i = 0; i < kTimedFrames; ++i)
        frame();
    const auto took = Clock::now() - began;
    const long allocations = g_allocations.load() - allocationsBefore;

    Measure m;
    m.microseconds = std::chrono::duration<double, std::micro>(took).count() / kTimedFrames;
    m.allocationsPerUpdate = static_cast<double>(allocations) / kTimedFrames;
    // If shots were lost, the figures describe a lighter load. The warning goes to stderr so the
    // result lines on stdout stay parseable, and the measure is still returned.
    const size_t live = level->Collision().AlliedShotCount();
    if (live < static_cast<size_t>(shots))
        std::fprintf(stderr, "sim bench: only %zu of %d shots stayed\n", live, shots);

    // The level goes first, while everything it refers to is alive.
    level.Reset();
    core::ReleaseRemoved();
    Core::SetTickSource({});
    // The stopwatch captured clockMs by reference, so it must be cleared before this function
    // returns.
    Core::UpdateInterval::SetStopwatch({});
    core::ResetStatics();
    return m;
}

} // namespace

int main() {
    // The best of three runs, so one busy moment on a shared machine does not decide.
    Measure big, small;
    // Larger than any real timing, so the first run always replaces it.
    big.microseconds = small.microseconds = 1e30;
    for (int run = 0; run < 3; ++run) {
        const Measure b = Run(5000);
        const Measure s = Run(500);
        // Copies the whole measure, so the allocation count printed comes from the same run as the
        // best time. Only the time is needed from the small runs.
        if (b.microseconds < big.microseconds) big = b;
        small.microseconds = std::min(small.microseconds, s.microseconds);
    }
    std::printf("sim_5000_shots_us %.1f\n", big.microseconds);
    // Ten times the shots: a cost strictly proportional to them would give 10, and fixed
    // per-update work pulls the ratio lower. For example, 900 against 100 microseconds prints
    // 9.00.
    std::printf("sim_growth %.2f\n", big.microseconds / small.microseconds);
    std::printf("sim_allocations %.2f\n", big.allocationsPerUpdate);
    return 0;
}
