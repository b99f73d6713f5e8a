/*
 * Measures a thread's ticks in whole milliseconds. GetDeltaTime stores the latest length in a
 * thread-local, which the static Dt and deltaTime read back, so a thread sees the ticks it
 * measured or set itself.
 */
#include "apart/netcore/core/RaceTimeInterval.h"

#include "apart/netcore/core/NetConfig.h"

#include <cmath>

namespace Tarvok::Core::Battle {

namespace {
thread_local int64_t tDeltaTime = 0;
} // namespace

namespace {
// A rate of 60 gives 16.67, rounded to 17. A rate of zero or less gives zero and avoids the
// division.
std::chrono::milliseconds SpanOf(int upd_rate) {
    return std::chrono::milliseconds(upd_rate <= 0 ? 0 : std::llround(1000.0 / upd_rate));
}
} // namespace

RaceTimeInterval::RaceTimeInterval(int upd_rate)
    : DeltaTimePerUpdate(SpanOf(upd_rate))
    , updateLengthMS(UpdateLengthMS(upd_rate))
    , start_(std::chrono::steady_clock::now()) {
    updateRate_.store(upd_rate, std::memory_order_relaxed);
}

int RaceTimeInterval::UpdateLengthMS(int upd_rate) {
    return static_cast<int>(SpanOf(upd_rate).count() % 1000);
}

RaceTimeInterval& RaceTimeInterval::GetDeltaTime() {
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    tDeltaTime = elapsed - lastTimeStamp;
    lastTimeStamp = elapsed;
    // With a 17 ms nominal tick, a 5 ms pass adds 12 and a 30 ms pass takes 13 away.
    deltaBalance += updateLengthMS - static_cast<int>(tDeltaTime);
    return *this;
}

float RaceTimeInterval::Dt() { return tDeltaTime == 0 ? PhysDt() : static_cast<float>(tDeltaTime) / 1000.0f; }

float RaceTimeInterval::PhysDt() {
    return ServerConfig::PhysicsUpdatesPerSecond > 0
               ? 1.0f / static_cast<float>(ServerConfig::PhysicsUpdatesPerSecond)
               : 0.0f;
}

int64_t RaceTimeInterval::deltaTime() { return tDeltaTime; }

void RaceTimeInterval::SetDeltaTime(int64_t milliseconds) { tDeltaTime = milliseconds; }

} // namespace Tarvok::Core::Battle
