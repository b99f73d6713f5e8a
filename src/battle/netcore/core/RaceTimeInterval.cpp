/*
 * Measures the time between ticks in whole milliseconds and hands it to the simulation in seconds.
 * GetDeltaTime closes an interval; Dt and deltaTime then read its result, so it runs first in a
 * tick.
 */
#include "battle/netcore/core/RaceTimeInterval.h"

#include "battle/netcore/core/NetConfig.h"

#include <cmath>

namespace Tarvok::Core::Battle {

namespace {
// One value per thread, shared by the instances used on that thread.
thread_local int64_t tDeltaTime = 0;
} // namespace

RaceTimeInterval::RaceTimeInterval(int upd_rate)
    : updateLengthMS(UpdateLengthMS(upd_rate))
    , start_(std::chrono::steady_clock::now()) {}

int RaceTimeInterval::UpdateLengthMS(int upd_rate) {
    if (upd_rate <= 0) return 0;
    // At 60 updates a second, 16.67 rounds to 17.
    const auto span = static_cast<int64_t>(std::llround(1000.0 / upd_rate));
    return static_cast<int>(span % 1000);
}

RaceTimeInterval& RaceTimeInterval::GetDeltaTime() {
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    tDeltaTime = elapsed - lastTimeStamp;
    lastTimeStamp = elapsed;
    // With a target of 17, a tick of 20 lowers the balance by 3.
    deltaBalance += updateLengthMS - static_cast<int>(tDeltaTime);
    return *this;
}

// Two calls within one millisecond measure 0, so the fixed physics step stands in for it.
float RaceTimeInterval::Dt() { return tDeltaTime == 0 ? PhysDt() : static_cast<float>(tDeltaTime) / 1000.0f; }

float RaceTimeInterval::PhysDt() {
    return ServerConfig::PhysicsUpdatesPerSecond > 0
               ? 1.0f / static_cast<float>(ServerConfig::PhysicsUpdatesPerSecond)
               : 0.0f;
}

int64_t RaceTimeInterval::deltaTime() { return tDeltaTime; }

void RaceTimeInterval::SetDeltaTime(int64_t milliseconds) { tDeltaTime = milliseconds; }

} // namespace Tarvok::Core::Battle
