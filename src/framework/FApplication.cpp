/*
 * Holds the application's one shared state and steps the framework through it. InitApplication
 * builds the clock, the two queues and, last, the environments manager; each engine frame then
 * enters through UpdateCycle. A frame runs the before queue, the per-frame objects, the guarded
 * framework steps, the per-frame objects again and the after queue. PrepareToRestert suspends that
 * cycle and lets go of the content, and InitApplication or SetSuspended wakes it again. The
 * accessors for the clock, queues and environments throw until start-up has made them.
 */
#include "framework/FApplication.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/audio/MusicManager.h"
#include "framework/bundles/BundleManager.h"
#include "framework/bundles/CachManager.h"
#include "framework/common/Timer.h"
#include "framework/develop/DevTools.h"
#include "framework/develop/Tracer.h"
#include "framework/events/EvensExtention.h"
#include "framework/net/Asset.h"

#include <stdexcept>
#include <vector>

namespace Nimbra {

using Develop::DevTools;
using Develop::ReportLevel;
using Develop::Tracer;

namespace {

struct State {
    std::vector<core::Ref<IUpdatableObject>> updatableList;
    Events::FEventHandler<> onScreenSizeChanged;
    Events::FEventHandler<ApplicationFocusChanged> onFocusChanged;
    Events::FEventHandler<> applicationClosed;
    Events::FEventHandler<> onApplicationRestartPreparing;
    std::unique_ptr<Common::TimeManager> time;
    std::unique_ptr<Environments::EnvironmentsManager> environments;
    Common::RoutineQueuePrivate::Run beforeUpdateRun, afterUpdateRun;
    std::unique_ptr<Common::RoutineQueuePrivate> beforeUpdate, afterUpdate;
    ApplicationHooks hooks;
    bool suspended = false;
    bool isClosed = false;
};

State& S() {
    // Never destroyed: when a library ends the process with exit() in the middle of a
    // frame, the screens and the profile, which unsubscribe from here as they go, must
    // not be torn down under it. Tests and a normal close empty it through the reset.
    static State& state = *new State;
    return state;
}

// The environments go first, while the queues, handlers and clock they may still reach are in
// place. Assigning a fresh State also empties the hooks, so they must be wired again before the
// next InitApplication.
const core::ResetHook kReset([] {
    State& s = S();
    if (s.environments) s.environments->Remove();
    s = State();
});

// Calling an empty std::function throws std::bad_function_call, so a hook nobody filled is passed
// over here.
void Run(const std::function<void()>& step) {
    if (step) step();
}

// Walks the per-frame objects by index, re-reading the length at every step. A failing
// object is reported and removed by identity; when the object at an index changed during
// the call (it removed itself, or was removed), that index is visited again.
template <class Call>
void WalkUpdatables(Call call, const char* header, ReportLevel level) {
    auto& list = S().updatableList;
    for (size_t i = 0; i < list.size();) {
        // The copied reference keeps the object alive through its own call, even when it removes
        // itself and the list held the last other reference.
        core::Ref<IUpdatableObject> object = list[i];
        try {
            call(*object);
        } catch (const std::exception& e) {
            DevTools::Report(std::string(header) + e.what(), "Stack:" + core::StackText(1), level, "Common");
            FApplication::RemoveUpdatableObject(object.Get());
        }
        // With A, B, C and i = 1, B removing itself leaves A, C; index 1 now holds C, so i stays
        // and C is not skipped.
        if (i < list.size() && list[i] == object) ++i;
    }
}

} // namespace

// The hooks must be wired before this runs, since initSdk is called here. The clock and both
// queues are made before the manager, so the start-up environment can already use them from its
// constructor. On a later call the previous manager stays published until the new one is complete.
void FApplication::InitApplication(const std::function<core::Ref<Environments::Environment>()>& startup) {
    State& s = S();
    s.suspended = false;
    s.isClosed = false;
    DevTools::Init();
    Tracer::Init();
    Run(s.hooks.initSdk);
    s.time = std::make_unique<Common::TimeManager>();
    s.beforeUpdate = std::make_unique<Common::RoutineQueuePrivate>("BeforeUpdate", s.beforeUpdateRun);
    s.afterUpdate = std::make_unique<Common::RoutineQueuePrivate>("AfterUpdate", s.afterUpdateRun);
    // Anything registered earlier is dropped here, so per-frame objects have to be registered
    // after this point.
    s.updatableList.clear();
    s.updatableList.reserve(100);
    // The source asks at each call instead of capturing a manager, so it follows a replaced
    // manager and gives null while there is none.
    Common::Timer::SetCurrentEnvironmentSource(
        []() -> const core::Object* { return S().environments ? S().environments->Current() : nullptr; });
    // The manager is published only once its constructor, which builds and activates
    // the start-up environment, has returned.
    auto manager = std::make_unique<Environments::EnvironmentsManager>(startup);
    s.environments = std::move(manager);
}

void FApplication::UpdateCycle(float dT) {
    State& s = S();
    // Returning before the trace scope opens leaves nothing to release. The queues do not run
    // either, so routines added while suspended wait.
    if (s.suspended) return;
    Tracer::Clear();
    auto* app = Tracer::BaginScope("application", "beforeUpdateAction");
    s.beforeUpdateRun();
    app->SetStage("updatables");
    WalkUpdatables([dT](IUpdatableObject& o) { o.BeforeUpdate(dT); }, "UpdaterException ",
                   ReportLevel::error);
    // One guard covers all these steps: if the timers throw, the later steps down to the
    // environments are skipped for this frame, yet the after-update walk and queue still run.
    try {
        app->SetStage("time");
        s.time->Update();
        app->SetStage("timers");
        Common::Timer::Update();
        app->SetStage("guiCamera");
        Run(s.hooks.guiCameraUpdate);
        app->SetStage("RequestManager");
        Run(s.hooks.requestManagerUpdate);
        app->SetStage("ServerApi");
        Run(s.hooks.serverApiUpdate);
        app->SetStage("Commands");
        Run(s.hooks.commandsUpdate);
        DevTools::Update(dT);
        app->SetStage("environments");
        if (s.environments) s.environments->Update();
    } catch (const std::exception& e) {
        DevTools::Report(std::string("MainLoop exception: ") + e.what(),
                         "Trace:\n" + Tracer::stackTrace() + "\n\nStack:" + core::StackText(1),
                         ReportLevel::critical, "Common");
        // Scopes the failed step left open are cleared down to this one, so that the release below
        // matches. The report reads the trace before this, while those scopes are still in it.
        Tracer::ClearTo(app);
    }
    WalkUpdatables([dT](IUpdatableObject& o) { o.AfterUpdate(dT); }, "AfterUpdaterException ",
                   ReportLevel::warning);
    s.afterUpdateRun();
    Tracer::ReleaseScope(app);
    Tracer::CheckEmpty();
}

// The clock is brought up to date before subscribers hear of the change, so they read current
// time. Focus can change before InitApplication, hence the test for the clock. A failure in one
// step skips the ones after it.
void FApplication::SetFocusState(bool focus) {
    State& s = S();
    try {
        Run([&] {
            if (s.hooks.soundFocus) s.hooks.soundFocus(focus);
        });
        if (s.time) s.time->Update();
        ApplicationFocusChanged e(focus);
        Events::EvensExtention::Execute(s.onFocusChanged, e);
    } catch (const std::exception&) {
        // Focus changes swallow failures: the platform callback must return.
    }
}

void FApplication::Close() {
    State& s = S();
    if (s.isClosed) return;
    core::Log::Message("ApplicationClosed");
    try {
        s.applicationClosed.Invoke();
    } catch (const std::exception& e) {
        core::Log::Exception(e);
    }
    // Set after the subscribers have run, so IsClosed still reads false inside their handlers.
    // Quit follows even when one of them threw.
    s.isClosed = true;
    Run(s.hooks.quit);
}

// Suspension comes first so no frame runs over half-released content, and the environments are
// removed before the assets they may use are unloaded.
void FApplication::PrepareToRestert(const std::function<void()>& restartPrepared) {
    State& s = S();
    s.suspended = true;
    if (s.environments) s.environments->Remove();
    Bundles::BundleManager::UnloadAllAssets();
    Bundles::CachManager::UnloadAllAssets();
    Net::Request::Asset::UnloadAllAssets();
    Common::MusicManager::RemoveManager();
    Run(s.hooks.prepareToReload);
    try {
        s.onApplicationRestartPreparing.Invoke();
    } catch (const std::exception&) {
        // The restart goes on whatever a subscriber does.
    }
    // Subscribers of the ending run must not be called again by a later restart.
    s.onApplicationRestartPreparing.Clear();
    try {
        if (restartPrepared) restartPrepared();
    } catch (const std::exception&) {}
    Run(s.hooks.loadFirstScene);
}

void FApplication::ScreenSizeChanged() { S().onScreenSizeChanged.Invoke(); }

// The list takes a reference of its own and does not look for duplicates: an object registered
// twice is called twice a frame. One added during a walk goes to the end and is reached in that
// same walk.
void FApplication::RegisterUpdatableObject(IUpdatableObject* object) {
    S().updatableList.emplace_back(object);
}

// Takes out the first matching entry only and ignores an object that is not listed.
void FApplication::RemoveUpdatableObject(IUpdatableObject* object) {
    auto& list = S().updatableList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == object) {
            list.erase(it);
            return;
        }
    }
}

int FApplication::UpdatableCount() { return static_cast<int>(S().updatableList.size()); }

// The reference is good until the next InitApplication or reset replaces the clock, so do not keep
// it across a restart.
Common::TimeManager& FApplication::Time() {
    if (!S().time) throw std::logic_error("FApplication.Time before InitApplication");
    return *S().time;
}

Environments::EnvironmentsManager& FApplication::Environments() {
    if (!S().environments) throw std::logic_error("FApplication.Environments is not ready yet");
    return *S().environments;
}

bool FApplication::HasEnvironments() { return S().environments != nullptr; }

Common::RoutineQueuePrivate& FApplication::BeforeUpdate() {
    if (!S().beforeUpdate) throw std::logic_error("FApplication.BeforeUpdate before InitApplication");
    return *S().beforeUpdate;
}

Common::RoutineQueuePrivate& FApplication::AfterUpdate() {
    if (!S().afterUpdate) throw std::logic_error("FApplication.AfterUpdate before InitApplication");
    return *S().afterUpdate;
}

ApplicationHooks& FApplication::Hooks() { return S().hooks; }
bool FApplication::IsClosed() { return S().isClosed; }
void FApplication::SetSuspended(bool suspended) { S().suspended = suspended; }
Events::FEventHandler<>& FApplication::onScreenSizeChanged() { return S().onScreenSizeChanged; }
Events::FEventHandler<ApplicationFocusChanged>& FApplication::onFocusChanged() { return S().onFocusChanged; }
Events::FEventHandler<>& FApplication::applicationClosed() { return S().applicationClosed; }

bool FApplication::KeyWentDown(engine::Key key) {
    const auto& ask = Hooks().keyWentDown;
    return ask && ask(key);
}
Events::FEventHandler<>& FApplication::onApplicationRestartPreparing() {
    return S().onApplicationRestartPreparing;
}

// Each call adds another registration, so callers that may enable repeatedly keep a flag of their
// own.
UpdatableObject& UpdatableObject::Enable() {
    FApplication::RegisterUpdatableObject(this);
    return *this;
}

UpdatableObject& UpdatableObject::Disable() {
    FApplication::RemoveUpdatableObject(this);
    return *this;
}

// The callback gets the full step even on the last call. With a duration of 1 and steps of 0.4 the
// rest goes 0.6, 0.2, -0.2, so it runs three times. A duration of zero or less never expires.
void UpdatableObject::Step(float dt) {
    callback_(dt);
    if (!removable_) return;
    duration_ -= dt;
    if (duration_ <= 0) {
        // Disable may drop the last reference, and onComplited, a member of this object, is still
        // to be called.
        core::Ref<UpdatableObject> keep(this);
        Disable();
        if (onComplited) onComplited();
    }
}

} // namespace Nimbra
