#pragma once
// The tick count (milliseconds since start, wrapping in 32 bits) that seeds the
// battle's random sources. While a battle runs it is the count its start record took
// when the battle was set out, so the battle replays exactly from that record; the
// generators of one battle still differ through their seed offset. Outside a battle it
// is an injected source (tests) or the steady clock.
#include <cstdint>
#include <functional>

namespace Tarvok::Battle::Core {

int32_t TickCount();
// An empty function restores the steady clock.
void SetTickSource(std::function<int32_t()> source);
// The running battle's ticks, until EndBattleTicks with the same owner.
void BeginBattleTicks(int32_t ticks, const void* owner);
void EndBattleTicks(const void* owner);

} // namespace Tarvok::Battle::Core
