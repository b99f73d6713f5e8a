#pragma once
// The application root: owns the clock, the two application queues, the per-frame
// objects and the environments manager, and turns each engine frame into one fixed
// sequence of framework steps with guards around them.
#include "engine/input/Key.h"
#include "framework/IUpdatableObject.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/TimeManager.h"
#include "framework/environments/EnvironmentsManager.h"

#include <functional>
#include <memory>

namespace Nimbra {

class ApplicationFocusChanged : public Events::FEvent {
public:
    explicit ApplicationFocusChanged(bool focus)
        : FEvent("ApplicationFocusChanged")
        , FocusState(focus) {}
    bool FocusState;
};

// The steps of the frame that layers above the framework fill in; the application
// wires them at start-up. Empty steps are skipped.
struct ApplicationHooks {
    std::function<void()> initSdk;                // GUI, GUI camera, cursor, default font
    std::function<void()> guiCameraUpdate;        // may lead to ScreenSizeChanged
    std::function<void()> requestManagerUpdate;   // web-request pump
    std::function<void()> serverApiUpdate;        // idle in this game
    std::function<void()> commandsUpdate;         // idle in this game
    std::function<void(bool focus)> soundFocus;   // interface sounds hear the focus
    std::function<void()> quit;                   // asks the engine to end the loop
    std::function<bool(engine::Key)> keyWentDown; // pressed this frame
    std::function<void()> prepareToReload;        // atlases, fonts, GUI camera, cursor let go
    std::function<void()> loadFirstScene;         // starts the game over after a restart
};

class FApplication {
public:
    static void InitApplication(const std::function<core::Ref<Environments::Environment>()>& startup);
    static void UpdateCycle(float dT);
    static void SetFocusState(bool focus);
    // Raises applicationClosed once, then asks the engine to quit.
    static void Close();
    static void ScreenSizeChanged();
    // Suspends the frame loop and lets go of environments, assets, music and the GUI's
    // resources, tells the subscribers of onApplicationRestartPreparing (then drops
    // them), runs restartPrepared and loads the first scene again. Failures of the
    // subscribers and of restartPrepared are dropped.
    static void PrepareToRestert(const std::function<void()>& restartPrepared = {});

    static void RegisterUpdatableObject(IUpdatableObject* object);
    static void RemoveUpdatableObject(IUpdatableObject* object);
    static int UpdatableCount();

    static Common::TimeManager& Time();
    // Throws until the manager's constructor has returned.
    static Environments::EnvironmentsManager& Environments();
    static bool HasEnvironments();
    static Common::RoutineQueuePrivate& BeforeUpdate();
    static Common::RoutineQueuePrivate& AfterUpdate();
    static ApplicationHooks& Hooks();
    // False without an engine to ask.
    static bool KeyWentDown(engine::Key key);
    static bool IsClosed();
    static void SetSuspended(bool suspended);

    static Events::FEventHandler<>& onScreenSizeChanged();
    static Events::FEventHandler<ApplicationFocusChanged>& onFocusChanged();
    static Events::FEventHandler<>& applicationClosed();
    static Events::FEventHandler<>& onApplicationRestartPreparing();
};

} // namespace Nimbra
