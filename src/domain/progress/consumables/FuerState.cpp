/*
 * Runs the fuel tank from two stored moments: the second when the next unit is due and the second
 * when unlimited fuel ends. Tick compares both with the current time, so fuel gained during an
 * absence is made up on the next tick. Spending and adding change the count directly, mark the
 * profile dirty and report through optional callbacks. While unlimited fuel is on, spending
 * succeeds without touching the count.
 */
#include "domain/progress/consumables/FuerState.h"

#include "core/json/Json.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "domain/progress/root/NotificationRequest.h"
#include "framework/FApplication.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"

#include <algorithm>
#include <limits>

namespace Tarvok::Progress {
namespace {
int32_t Now() { return Nimbra::FApplication::Time().LocalTime(); }

// Sums that leave the 32-bit range stop at its ends, so a far-off time cannot wrap into the past.
int32_t SaturatedAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

PushNotification Fuel(const char* type, int delay, bool repeatable, const char* key) {
    return {type,
            delay,
            repeatable,
            true,
            std::string("push.fuel.") + key + ".title",
            std::string("push.fuel.") + key + ".text"};
}

// The three fuel notifications: a full tank, a long unlimited period still running,
// and one about to end.
PushNotification FuelRestored(int delay) { return Fuel("unlim.fuel.restored", delay, true, "restored"); }
PushNotification UnlimitedFuelDuring() { return Fuel("unlim.fuel.during", 1200, false, "unlimDuring"); }
PushNotification UnlimitedFuelEnding() { return Fuel("unlim.fuel.ending", 600, false, "unlimEnding"); }
} // namespace

FuerState::FuerState(IPlayerProgress& progress)
    : progress_(progress) {}

void FuerState::Tick(int32_t now) {
    CheckUnlim(now);
    CheckRestore(now);
}

void FuerState::CheckUnlim(int32_t now) {
    // The end second itself still counts: with an end of 100, time 100 is unlimited and 101 is
    // not.
    const bool running = unlimitedEndTime_ >= now;
    if (IsUnlimited.Value() != running) IsUnlimited.Set(running);
}

void FuerState::CheckRestore(int32_t now) {
    int n = Count.Value();
    // A full or overfilled tank gains nothing, and its restore time goes stale until a spend sets
    // it again.
    if (n >= Max.Value()) return;
    int32_t t = RestoreTime.Value();
    // A clock set back would otherwise leave the restore second far away.
    if (int64_t{t} - now > RestoreDelay.Value()) t = SaturatedAdd(now, RestoreDelay.Value());
    // A clock set far ahead or a long absence restores at most a full tank at once.
    while (t < now && n < Max.Value()) {
        // With a delay of 300, 2 of 5 units and the next due at 1000, a tick at 1500 adds units
        // for 1000 and 1300. That leaves 4 units and the next due at 1600.
        ++n;
        t = SaturatedAdd(t, RestoreDelay.Value());
    }
    // Without this exit every tick of a partly filled tank would mark the profile dirty.
    if (n == Count.Value() && t == RestoreTime.Value()) return;
    Count.Set(n);
    RestoreTime.Set(t);
    progress_.MarkAsDirty();
}

bool FuerState::TrySpendFuel(int count) {
    if (IsUnlimited.Value()) return true;
    if (Count.Value() < count) {
        if (OnNoEnergy) OnNoEnergy();
        return false;
    }
    // Must come before the count drops, as it tests the old count. Leaving a full tank starts a
    // new wait, while a partly filled one keeps the wait already running.
    if (Count.Value() >= Max.Value()) RestoreTime.Set(SaturatedAdd(Now(), RestoreDelay.Value()));
    // A negative count spends nothing.
    Count.Set(Count.Value() - std::max(count, 0));
    progress_.MarkAsDirty();
    return true;
}

void FuerState::AddFuel(int amount, RefuelType refuelType) {
    // The sum may exceed Max: 4 units plus 10 in a tank of 5 gives 14, and restoring pauses until
    // the count is below 5 again. It never goes below zero.
    Count.Set(std::max(SaturatedAdd(Count.Value(), amount), 0));
    progress_.MarkAsDirty();
    if (OnRefuel) OnRefuel(amount, refuelType);
}

void FuerState::AddUnlimTime(int seconds) {
    const int32_t now = Now();
    // A running period is lengthened from its end, a finished one starts from now. Adding 600 to
    // an end of 1000 gives 1600 at time 900, but 1800 at time 1200.
    const bool extending = now < unlimitedEndTime_;
    unlimitedEndTime_ = SaturatedAdd(extending ? unlimitedEndTime_ : now, std::max(seconds, 0));
    // Fills the tank to Max but does not cut an overfilled one.
    if (Count.Value() < Max.Value()) Count.Set(Max.Value());
    IsUnlimited.Set(true);
    progress_.MarkAsDirty();
    if (OnUnlimited) OnUnlimited(extending);
}

void FuerState::Parse(const core::Json& map, int32_t now) {
    namespace Saved = Nimbra::DataProcess::Saved;
    Count.Set(Saved::Int(map, "count", 0, Saved::kMaxInt));
    RestoreTime.Set(Saved::AnyInt(map, "restore"));
    unlimitedEndTime_ = Saved::AnyInt(map, "unlimTime");
    if (unlimitedEndTime_ >= now) IsUnlimited.Set(true);
}

void FuerState::WriteData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.WriteInt("count", Count.Value());
    writer.WriteInt("restore", RestoreTime.Value());
    writer.WriteInt("unlimTime", unlimitedEndTime_);
    writer.EndMap();
}

void FuerState::PushRequest(NotificationRequest& request, int32_t now) const {
    if (IsUnlimited.Value()) {
        const int64_t left = int64_t{unlimitedEndTime_} - now;
        // With 2700 seconds or more left, the notice at 1200 comes while the period still runs.
        // From 900 to 2699, the one at 600 comes at least 300 seconds before the end. Below 900
        // none is sent.
        if (left >= 2700) {
            request.Add(UnlimitedFuelDuring());
        } else if (left >= 900) {
            request.Add(UnlimitedFuelEnding());
        }
        return;
    }
    if (Count.Value() >= Max.Value()) return;
    // The first missing unit arrives at the restore time and each further one a delay later. With
    // 2 of 5 units, a delay of 300 and the next due in 100 seconds, the tank is full in 100 + 2 *
    // 300 = 700 seconds. The notice waits at least 600.
    const int64_t full = int64_t{RestoreTime.Value()} +
                         int64_t{RestoreDelay.Value()} * (Max.Value() - Count.Value() - 1) - now;
    const int delay = static_cast<int>(std::clamp<int64_t>(full, 600, std::numeric_limits<int32_t>::max()));
    request.Add(FuelRestored(delay));
}

} // namespace Tarvok::Progress
