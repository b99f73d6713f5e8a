#pragma once
// The tick timing of a core thread: measures each tick on a millisecond stopwatch
// and keeps a balance of nominal tick time, so a thread that sleeps only while the
// balance allows keeps the update rate on average. Each thread has its own last tick.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace Tarvok::Core::Battle {

class RaceTimeInterval {
public:
    explicit RaceTimeInterval(int upd_rate);

    RaceTimeInterval& GetDeltaTime();
    // Ticks per second of the interval made last, by any thread; 60 before the first.
    static int UpdateRate() { return updateRate_.load(std::memory_order_relaxed); }
    // The nominal tick: the milliseconds part of 1/rate seconds, rounded to whole milliseconds.
    static int UpdateLengthMS(int upd_rate);
    // The last tick of this thread in seconds; the physics step when it took no time.
    static float Dt();
    static float PhysDt();
    static int64_t deltaTime();
    // Runs one tick of this thread as if it took the given milliseconds, for tests.
    static void SetDeltaTime(int64_t milliseconds);

    // One tick at the rate, rounded to whole milliseconds.
    std::chrono::milliseconds DeltaTimePerUpdate{17};
    int updateLengthMS = 17;
    int64_t lastTimeStamp = 0;
    int deltaBalance = 0;

private:
    static inline std::atomic<int> updateRate_{60};
    std::chrono::steady_clock::time_point start_;
};

} // namespace Tarvok::Core::Battle
