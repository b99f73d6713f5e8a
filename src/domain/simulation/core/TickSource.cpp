/*
 * Answers the tick count from the first source that is set: the running battle, the injected
 * function, then the steady clock.
 */
#include "domain/simulation/core/TickSource.h"

#include "core/Statics.h"

#include <chrono>

namespace Tarvok::Battle::Core {

namespace {
// A function-local static is built on first use, whatever the order of static initialisation.
std::function<int32_t()>& Source() {
    static std::function<int32_t()> source;
    return source;
}
struct BattleTicks {
    const void* owner = nullptr;
    int32_t ticks = 0;
};
BattleTicks gBattle;
core::ResetHook resetSource([] {
    Source() = nullptr;
    gBattle = {};
});
} // namespace

int32_t TickCount() {
    if (gBattle.owner) return gBattle.ticks;
    if (Source()) return Source()();
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so the count can turn negative.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void SetTickSource(std::function<int32_t()> source) { Source() = std::move(source); }

void BeginBattleTicks(int32_t ticks, const void* owner) { gBattle = {owner, ticks}; }

void EndBattleTicks(const void* owner) {
    // A late end from an earlier owner leaves the newer battle's ticks alone.
    if (gBattle.owner == owner) gBattle = {};
}

} // namespace Tarvok::Battle::Core
