#pragma once
// The system tick count (milliseconds since start, wrapping in 32 bits) that seeds the
// battle's random sources. Tests and replays inject a fixed source so that a battle
// repeats exactly.
#include <cstdint>
#include <functional>

namespace Tarvok::Battle::Core {

int32_t TickCount();
// An empty function restores the steady clock.
void SetTickSource(std::function<int32_t()> source);

} // namespace Tarvok::Battle::Core
