/*
 * Keeps timers in a static array of counted references and compares the time since each one's
 * lastAction_ with its delay. Create builds a timer and puts it in the first free slot; Update
 * calls Fire on those that are due, and Remove empties the slot, which may destroy the timer if no
 * handle is left. Actions can remove their own timer or add others during the scan, so a reference
 * is held while an action runs. The environment functions apply Remove, Pause or Resume to the
 * timers bound to one owner.
 */
#include "framework/common/Timer.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/common/Clocks.h"
#include "framework/develop/DevTools.h"
#include "framework/statistic/MetricsController.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Nimbra::Common {
namespace {

std::array<core::Ref<Timer>, Timer::kSlots>& Table() {
    static std::array<core::Ref<Timer>, Timer::kSlots> table;
    return table;
}

std::function<const core::Object*()>& CurrentEnvironment() {
    static std::function<const core::Object*()> source;
    return source;
}

// Drops the references without calling Remove, so a handle still held elsewhere keeps removed_
// false.
const core::ResetHook kReset([] {
    for (auto& slot : Table())
        slot = nullptr;
    CurrentEnvironment() = nullptr;
});

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    // The demangler allocates its result with malloc, so it is freed here once copied; on failure
    // it is null, which free accepts, and the raw type name is used.
    std::free(name);
    return text;
}

} // namespace

Timer::Timer(float delay, std::function<void()> action, const std::type_info& actionType, std::string name,
             bool rep, core::Object* ownerEnv)
    : lastAction_(Clocks::RealTime())
    , delay_(delay)
    , repeat_(rep)
    , action_(std::move(action))
    , actionType_(&actionType)
    , comment_(name.empty() ? "no name" : std::move(name)) {
    if (ownerEnv) {
        // Without this flag, BoundTo with a null environment would also match timers that never
        // had an owner.
        environmentBinded_ = true;
        ownerEnvironment_ = ownerEnv;
    }
}

core::Ref<Timer> Timer::Create(float delay, std::function<void()> action, const std::type_info& actionType,
                               std::string name, bool rep, core::Object* ownerEnv) {
    auto timer = core::Make<Timer>(delay, std::move(action), actionType, std::move(name), rep, ownerEnv);
    timer->Register();
    return timer;
}

void Timer::Register() {
    auto& table = Table();
    for (int i = 0; i < kSlots; ++i) {
        if (!table[i]) {
            table[i] = this;
            slot_ = i;
            break;
        }
    }
    // With all 70 slots taken slot_ stays -1, and Update, which scans the table alone, does not
    // reach this timer.
    if (slot_ < 0) core::Log::Warning("Timers overflow");
    if (environmentBinded_) {
        // With no source set the current environment counts as null, so a timer bound to a live
        // owner starts paused.
        const core::Object* current = CurrentEnvironment() ? CurrentEnvironment()() : nullptr;
        if (ownerEnvironment_.Get() != current) Pause();
    }
}

void Timer::Remove() {
    if (removed_) {
        core::Log::Warning("timer already removed. Name {}", comment_);
        return;
    }
    removed_ = true;
    // Slots are reused, so the slot is emptied only if it still holds this timer.
    if (slot_ >= 0 && Table()[slot_] == this) {
        core::Ref<Timer> keep(this); // the table may hold the last reference
        Table()[slot_] = nullptr;
    }
}

void Timer::Pause() {
    freeze_ = true;
    freezeTime_ = Clocks::RealTime();
    core::Log::Warning("  -- Pause {}", comment_);
}

void Timer::Resume() {
    if (!freeze_) return;
    freeze_ = false;
    // Shifts the start by the length of the pause, so the remaining wait is kept. Started at 10
    // with delay 5, paused at 12 and resumed at 20, it gets 18 and falls due after 23, still 3
    // seconds away.
    lastAction_ += Clocks::RealTime() - freezeTime_;
    core::Log::Warning("  -- Resume {}", comment_);
}

// Update compares strictly, hence the extra 0.0001: at time 10 with delay 2 this gives 7.9999,
// which is below 8, so the next scan fires the timer unless it is paused.
void Timer::ForcedTick() { lastAction_ = Clocks::RealTime() - delay_ - 0.0001; }

// An exception from the action reaches the caller here, whereas Fire catches it and removes the
// timer.
void Timer::TickImmediately() {
    core::Ref<Timer> keep(this);
    lastAction_ = Clocks::RealTime();
    if (action_) action_();
    if (!repeat_ && !removed_) Remove();
}

void Timer::Fire() {
    core::Ref<Timer> keep(this);
    // Set before the action, so a repeat counts from the start of this run and a ForcedTick made
    // inside the action is not overwritten. A late timer fires once and does not catch up on
    // missed periods.
    lastAction_ = Clocks::RealTime();
    try {
        if (action_) action_();
        // The action may have removed its own timer; a second Remove would only log a warning.
        if (!repeat_ && !removed_) Remove();
    } catch (const std::exception& e) {
        Develop::DevTools::Report("Timer update exception. Timer '" + comment_ + "' : " + e.what(),
                                  "Stack: " + core::StackText(2), Develop::ReportLevel::error, "Common");
        using Statistic::CustomEventParam;
        Statistic::MetricsController::LogCustomEvent(
            "issue",
            CustomEventParam("timer.exception",
                             {CustomEventParam(comment_ + "->" + Demangled(*actionType_) + ":operator()",
                                               std::string(e.what()))}));
        // The failing timer goes, not whichever timer has taken its slot meanwhile.
        if (!removed_) Remove();
    }
}

void Timer::Update() {
    auto& table = Table();
    for (int i = 0; i < kSlots; ++i) {
        Timer* timer = table[i].Get();
        if (!timer || timer->freeze_) continue;
        if (!(timer->lastAction_ < Clocks::RealTime() - timer->delay_)) continue;
        timer->Fire();
    }
}

void Timer::RemoveAll() {
    core::Log::Message("Remove all timers");
    for (auto& slot : Table()) {
        if (slot) slot->Remove();
    }
}

namespace {
template <class F>
void ForEnvironment(const core::Object* env, F f) {
    for (auto& slot : Table()) {
        // A copy of the reference, because Remove empties the slot while the timer is still in
        // use.
        core::Ref<Timer> timer = slot;
        if (timer && timer->BoundTo(env)) f(*timer);
    }
}
} // namespace

void Timer::RemoveByEnvironment(const core::Object* env) {
    ForEnvironment(env, [](Timer& t) { t.Remove(); });
}
void Timer::PauseByEnvironment(const core::Object* env) {
    ForEnvironment(env, [](Timer& t) { t.Pause(); });
}
void Timer::ResumeByEnvironment(const core::Object* env) {
    ForEnvironment(env, [](Timer& t) { t.Resume(); });
}

int Timer::ActiveCount() {
    int n = 0;
    for (auto& slot : Table())
        n += slot ? 1 : 0;
    return n;
}

void Timer::SetCurrentEnvironmentSource(std::function<const core::Object*()> source) {
    CurrentEnvironment() = std::move(source);
}

} // namespace Nimbra::Common
