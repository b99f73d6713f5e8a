#include "services/advertisement/MocedRewardprovider.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "framework/common/TimeManager.h"
#include "framework/common/Timer.h"

namespace Nimbra::Advertisement {

void MocedRewardprovider::SetUp() {
    FApplication::Time().OnTick +=
        Events::Delegate<>(this, core::Weakly(this, [](MocedRewardprovider& self) { self.TimerTick(); }));
}

void MocedRewardprovider::TimerTick() {
    if (++ticks_ % 3 != 0) return;
    ready_ = !ready_;
    SetReady(ready_);
}

bool MocedRewardprovider::StartAction(const std::string& placementID) {
    // The reward must come even when the screen that asked has gone: keep the
    // provider alive until the timer fires.
    Common::Timer::Create(
        kRewardSeconds,
        core::Keep(this, [placementID](MocedRewardprovider& self) { self.Complited(placementID); }),
        kTimerName);
    return true;
}

} // namespace Nimbra::Advertisement
