/*
 * Records a piloted battle and replays it from the same start ticks and the same input, expecting
 * each record sent to the consumer to be equal. FlyWithPilot steers by what it sees in the battle
 * and stores the time step and control of each frame; Replay feeds these back without looking at
 * the battle. Both write all their bundles through a RecordLog and end with Summarise. The test
 * compares the summaries first, then the logs line by line, and finally shows that other start
 * ticks lead to another log.
 */
#include "domain/simulation/BattleHarness.h"
#include "domain/simulation/core/UpdateData.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace battle_test {
namespace {

// Every record of every bundle, in order, written out in full.
class RecordLog {
public:
    // The kinds of record are written in a fixed order with a tag each, so the same line number
    // means the same record in both logs. The snapshot line comes with each bundle, even one
    // without other records, so a differing number of updates shows too. The lists are
    // dereferenced unchecked: a bundle must carry each of them, empty or not.
    void Add(const Core::UpdateData& d) {
        const auto& s = d.Snapshot;
        Line("snap {} {} {} {} {} {} {} {}", s.Frame, static_cast<int>(s.State), s.Time, s.Scrolling,
             s.Scores, s.Stars, s.ChainLength, Vec(s.CameraPosition));
        for (const auto& r : *d.TransformUpdates)
            Line("tf {} {} {} {} {} {} {} {}", r.EntityID, r.ObjectId, r.Frame, Vec(r.Position), r.Rotation.w,
                 r.Rotation.x, r.Rotation.y, r.Rotation.z);
        for (const auto& r : *d.EntitiesUpdate->Added)
            Line("add {} {} {} {} {}", r.PrefabID, r.EntityID, r.ParentEntityID, r.ParentObjectPUID, r.Frame);
        for (const auto& r : *d.EntitiesUpdate->Activated)
            Line("on {} {}", r.EntityID, r.Frame);
        for (const auto& r : *d.EntitiesUpdate->Dectivated)
            Line("off {} {}", r.EntityID, r.Frame);
        for (const auto& r : *d.ComponentsUpdateData->Added)
            Line("cadd {} {} {} {} {}", r.EntityID, r.OwnerObjectPUID, r.ComponentPUID, r.ComponentTypeId,
                 r.Frame);
        for (const auto& r : *d.ComponentsUpdateData->Removed)
            Line("crem {} {} {} {}", r.EntityID, r.OwnerObjectPUID, r.ComponentPUID, r.Frame);
        for (const auto& r : *d.EventsData->Actions)
            Line("ev {} {} {} {} {}", r.EntityIID, r.ComponentPUID, r.Id, r.CustomInt, r.Frame);
        for (const auto& r : *d.ShotsUpdate->AddedShots)
            Line("shot {} {} {} {} {} {} {}", r.EntityID, r.EmitterPUID, r.EmitterBarrel, r.Id, r.SpawnFrame,
                 Vec(r.Direction), Vec(r.Position));
        for (const auto& r : *d.ShotsUpdate->Hits)
            Line("hit {} {} {} {} {}", r.ShotId, r.EntityID, r.DestroyablePUID, r.Frame, r.Health);
        for (const auto& r : *d.ShotsUpdate->DeletedShots)
            Line("del {} {}", r.Id, r.DeleteFrame);
        for (const auto& r : *d.ShotsUpdate->UpdatedShots)
            Line("sup {} {} {}", r.Id, r.UpdateFrame, Vec(r.Position));
        for (const auto& r : *d.PickupsUpdate->AddedPickups)
            Line("padd {} {} {} {}", r.PickupID, static_cast<int>(r.Type), r.Param, r.SpawnFrame);
        for (const auto& r : *d.PickupsUpdate->UpdatedPickups)
            Line("pup {} {} {} {}", r.Id, r.UpdateFrame, Vec(r.Position), static_cast<int>(r.Phase));
        for (const auto& r : *d.PickupsUpdate->RemovedPickups)
            Line("prem {} {}", r.PickupID, r.Frame);
    }
    std::vector<std::string> lines;

private:
    template <class... A>
    void Line(fmt::format_string<A...> f, A&&... a) {
        // A plain {} prints a float with the digits needed to read the same value back, so equal
        // lines mean equal numbers and not merely close ones.
        lines.push_back(fmt::format(f, std::forward<A>(a)...));
    }
    static std::string Vec(core::Vec2 v) { return fmt::format("({},{})", v.x, v.y); }
    static std::string Vec(core::Vec3 v) { return fmt::format("({},{},{})", v.x, v.y, v.z); }
};

// One frame of input. The control is a copy, so later steering does not change the steps already
// stored.
struct Step {
    int64_t ms;
    Core::PlayerControll control;
};

// Replay leaves input empty and pickups at 0; these two belong to the piloted flight and are not
// compared.
struct Flight {
    std::vector<Step> input;
    RecordLog records;
    int state = 0, scores = 0, stars = 0, destroyed = 0, hp = 0, pickups = 0;
};

void Summarise(Battle& battle, Flight& flight) {
    const auto& progress = *battle.level->PlayerProgress;
    flight.state = static_cast<int>(battle.level->State());
    flight.scores = progress.Scores;
    flight.stars = progress.StarsCollected;
    flight.destroyed = progress.DestroyedEnemyCount;
    flight.hp = battle.level->Players().front()->PlayerDest->Hp;
}

// A pilot that shoots the enemy, then chases the coins it sheds: where they fall comes
// from the battle's generators, so the input it records depends on them too.
Flight FlyWithPilot(int32_t startTicks) {
    Flight flight;
    Battle battle("skirmish", DefaultPlayer(), nullptr, startTicks);
    // Connected before the first frame so that no bundle of the run is missed. The handler writes
    // into flight, which is declared before the battle and so outlives it.
    battle.connection->OnDataReady.Connect([&](const Core::UpdateData& d) { flight.records.Add(d); });
    battle.Touch();
    auto& control = battle.connection->Controll;
    control.sCotrollType = Core::ControllType::Direct;
    for (int frame = 0; frame < 600; ++frame) {
        const auto& pickups = battle.level->PickupsManager().ActivePickups();
        flight.pickups = std::max(flight.pickups, static_cast<int>(pickups.size()));
        // Without pickups the target swings 20 units to either side, one full swing in about 126
        // frames. With pickups it follows the x of the first one, held within 60 units of the
        // middle.
        control.ControllTargetOffset =
            pickups.empty() ? core::Vec2(20.0f * std::sin(static_cast<float>(frame) * 0.05f), 0.0f)
                            : core::Vec2(std::clamp(pickups.front()->Position.x, -60.0f, 60.0f), 10.0f);
        // The step cycles through 12, 16 and 20 ms, so the replay must also cope with uneven
        // frames. 600 frames make 200 cycles of 48 ms, 9.6 s in all.
        const int64_t ms = 12 + frame % 3 * 4;
        // Stored before the frame runs, since this is the control the frame will work with.
        flight.input.push_back({ms, control});
        battle.Frame(ms);
    }
    Summarise(battle, flight);
    return flight;
}

Flight Replay(int32_t startTicks, const std::vector<Step>& input) {
    Flight flight;
    Battle battle("skirmish", DefaultPlayer(), nullptr, startTicks);
    battle.connection->OnDataReady.Connect([&](const Core::UpdateData& d) { flight.records.Add(d); });
    // Touch is not called here: it changed the control before the first step was stored, so the
    // touch comes back with the input.
    for (const Step& step : input) {
        battle.connection->Controll = step.control;
        battle.Frame(step.ms);
    }
    Summarise(battle, flight);
    return flight;
}

TEST(Replay, RecordedInputReplaysTheBattleFromItsStartRecord) {
    const Flight flown = FlyWithPilot(4'000'321);
    // Without a kill and its coins the pilot's path would not depend on the battle's generators,
    // and an equal replay would prove little.
    ASSERT_GT(flown.destroyed, 0) << "the pilot's shots kill the enemy";
    ASSERT_GT(flown.pickups, 0) << "and it sheds coins to chase";

    const Flight replayed = Replay(4'000'321, flown.input);
    EXPECT_EQ(replayed.state, flown.state);
    EXPECT_EQ(replayed.scores, flown.scores);
    EXPECT_EQ(replayed.stars, flown.stars);
    EXPECT_EQ(replayed.destroyed, flown.destroyed);
    EXPECT_EQ(replayed.hp, flown.hp);
    // The sizes must match before the loop, which indexes both logs by the length of the flown
    // one.
    ASSERT_EQ(replayed.records.lines.size(), flown.records.lines.size());
    for (size_t i = 0; i < flown.records.lines.size(); ++i)
        ASSERT_EQ(replayed.records.lines[i], flown.records.lines[i]) << "first difference at record " << i;

    // The start record, not the process's clock, decides: other ticks give another battle.
    const Flight other = Replay(77, flown.input);
    EXPECT_NE(other.records.lines, flown.records.lines);
}

} // namespace
} // namespace battle_test
