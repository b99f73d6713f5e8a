/*
 * Splits the UTC millisecond clock into whole seconds and a remainder, and raises the tick from
 * Update when the seconds differ.
 */
#include "framework/common/TimeManager.h"

#include "framework/common/Clocks.h"
#include "framework/events/EvensExtention.h"

namespace Nimbra::Common {

// Without this first read, the first Update would compare with 0 and tick.
TimeManager::TimeManager() { Read(); }

void TimeManager::Read() {
    const int64_t ms = Clocks::UtcMilliseconds();
    // 1234567 ms gives 1234 here and 567 below.
    localTime_ = static_cast<int32_t>(ms / 1000);
    localMillisecond_ = static_cast<int32_t>(ms % 1000);
}

void TimeManager::Update() {
    const int32_t previous = localTime_;
    Read();
    if (localTime_ != previous) Events::EvensExtention::Execute(OnTick, "TimeManager.Tick");
}

} // namespace Nimbra::Common
