/*
 * Forwards time reads to the clock set through Use, or to a shared system clock, built on first
 * need, while none is set; the reset hook returns to that state.
 */
#include "framework/common/Clocks.h"

#include "core/Statics.h"
#include "engine/TimeClock.h"

namespace Nimbra::Common {
namespace {
engine::Clock* gClock = nullptr;
const core::ResetHook kReset([] { gClock = nullptr; });

engine::SystemClock& System() {
    static engine::SystemClock clock;
    return clock;
}
} // namespace

engine::Clock& Clocks::Get() { return gClock ? *gClock : System(); }
void Clocks::Use(engine::Clock* clock) { gClock = clock; }
double Clocks::RealTime() { return Get().MonotonicSeconds(); }
int64_t Clocks::UtcMilliseconds() { return Get().UtcMilliseconds(); }

} // namespace Nimbra::Common
