/*
 * Runs the life cycle of one environment: activation, updates, deactivation and a single removal,
 * each passing first through the built-in parts and then through the derived class's action.
 * Listeners hear of a change after the built-in parts have switched and before that action. Scenes
 * arrive asynchronously and are fitted to whatever state the environment is in by then. Back-key
 * presses are only noted during the update and handled in the manager's queue after it.
 * Application services are optional, and an unset one is skipped.
 */
#include "framework/environments/Environment.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include "framework/FApplication.h"
#include "framework/bundles/BundleManager.h"
#include "framework/common/Timer.h"
#include "framework/develop/DevTools.h"
#include "framework/develop/Tracer.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/events/EvensExtention.h"
#include "framework/statistic/MetricsController.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace Nimbra::Environments {

using Develop::Tracer;

namespace {
EnvironmentServices gServices;
// The services point into the application that wired them; a reset forgets them.
const core::ResetHook kReset([] { gServices = EnvironmentServices(); });
} // namespace

EnvironmentServices& Services() { return gServices; }

// Both calls are virtual and so cannot run in the constructor, where they would not reach the
// derived class.
void Environment::SetUp() {
    Gui = CreateGUI();
    Build();
}

std::string Environment::TypeName() const {
    int status = 0;
    // The demangled name is allocated with malloc and belongs to the caller, hence the free below,
    // which accepts null. When demangling fails, the raw type name is returned.
    char* name = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(*this).name();
    std::free(name);
    return text;
}

void Environment::RaiseState(EnvironmentState state) {
    StateChanged e(this, state);
    Events::EvensExtention::Execute(OnStateChanged, e);
}

void Environment::Activation() {
    // Handlers and the derived action may drop the last outside reference; this one keeps the
    // object alive to the end of the method.
    core::Ref<Environment> keep(this);
    auto* scope = Tracer::BaginScope("Environment.Activation", "BuildIn");
    // Set before anything else runs, because a scene that finishes loading reads it to decide
    // whether to show itself.
    Activated = true;
    if (Gui) Gui->Activate();
    if (!_environmentSceneName.empty() && Services().loadSceneSingle)
        Services().loadSceneSingle(_environmentSceneName);
    if (SceneGO) SceneGO->SetActive(true);
    if (Camera3d) {
        Camera3d->Activate();
        // The GUI camera is stacked only over a 3-D camera that is rendering; with a frozen one,
        // or none, it becomes the base camera.
        if (Services().guiCameraMode) Services().guiCameraMode(!Camera3d->renderingFrized());
    } else if (Services().guiCameraMode) {
        Services().guiCameraMode(false);
    }
    RaiseState(EnvironmentState::activation);
    scope->SetStage("Custom");
    ActivationAction();
    Tracer::ReleaseScope(scope);
    Common::Timer::ResumeByEnvironment(this);
}

void Environment::Deactivation() {
    core::Ref<Environment> keep(this);
    auto* scope = Tracer::BaginScope("Environment.Deactivation", "BuildIn");
    Activated = false;
    if (Gui) Gui->Deactivate();
    if (Camera3d) Camera3d->Deactivate();
    if (SceneGO) SceneGO->SetActive(false);
    RaiseState(EnvironmentState::deactivation);
    scope->SetStage("Custom");
    DeactivationAction();
    // Timers pause after the derived action, just as Activation resumes them after its own.
    Common::Timer::PauseByEnvironment(this);
    Tracer::ReleaseScope(scope);
}

void Environment::RemoveEnvironment() {
    if (Removed) return;
    core::Ref<Environment> keep(this);
    auto* scope = Tracer::BaginScope("Environment.Remove", "BuildIn");
    // Set before any handler runs, so a nested call returns at the top. Listeners then get
    // sceneRemove before remove, and DeleteAction still runs before the bound timers and the
    // object itself go.
    Removed = true;
    if (Gui) Gui->RemoveGui();
    if (Camera3d) Camera3d->RemoveCamera();
    RemoveScene(true);
    RaiseState(EnvironmentState::remove);
    scope->SetStage("Custom");
    DeleteAction();
    Tracer::ReleaseScope(scope);
    Common::Timer::RemoveByEnvironment(this);
    Remove();
}

void Environment::Update() {
    // Updating after removal is a caller's error: it is logged as a metric first, then thrown.
    if (Removed) {
        using Statistic::CustomEventParam;
        Statistic::MetricsController::LogCustomEvent(
            "issue", CustomEventParam("environment", {CustomEventParam(TypeName(), "update_removed")}));
        throw std::logic_error("Update removed environment " + TypeName());
    }
    auto* scope = Tracer::BaginScope("Environment.Update", "BuildIn");
    if (Gui) Gui->Update();
    // The controller runs before the camera, so the camera's update sees what the controller set
    // in this frame.
    if (_cameraController && _cameraController->Enabled()) _cameraController->Update();
    if (Camera3d) Camera3d->Update();
    if (Services().backKeyWentDown && Services().backKeyWentDown()) Escape();
    scope->SetStage("Custom");
    UpdateAction();
    Tracer::ReleaseScope(scope);
}

void Environment::SceneReady() {
    RaiseState(EnvironmentState::sceneReady);
    // Qualified, because inside the class the plain name means this method, not the event.
    Environments::SceneReady e(this);
    Events::EvensExtention::Execute(OnSceneReady, e);
}

void Environment::RemoveScene(bool unloadAsset) {
    // Raised before the object is destroyed, so handlers can still reach it, and raised even when
    // there is no scene.
    RaiseState(EnvironmentState::sceneRemove);
    if (SceneGO) {
        engine::Destroy(*SceneGO);
        SceneGO = nullptr;
    }
    if (unloadAsset && _sceneBundle) {
        // Moved out first, so the field is already empty while the bundle unloads. With
        // unloadAsset false the bundle stays for a later call.
        core::Ref<Bundles::BundleDescriptor> bundle = std::move(_sceneBundle);
        Bundles::BundleManager::UnloadBundle(*bundle);
    }
}

void Environment::SetScene(Bundles::BundleDescriptor& bundle) {
    if (Removed) return;
    bundle.AsyncLoadMain<engine::Template>(
        core::Keep(this, [bundle = core::Ref<Bundles::BundleDescriptor>(&bundle)](
                             Environment& self, core::Ref<engine::Template> scene) {
            if (!scene) {
                Develop::DevTools::Report("Scene main asset is null. " + bundle->name(),
                                          "Environment: " + self.TypeName(), Develop::ReportLevel::warning);
                return;
            }
            // The load takes time, so the check made at the request is repeated before anything is
            // built.
            if (self.Removed) return;
            if (self.SceneGO) engine::Destroy(*self.SceneGO);
            self.SceneGO = engine::Instantiate(*scene);
            // Must come before the scene load below, which would otherwise destroy the new object
            // with the old scene.
            self.SceneGO->DontDestroyOnLoad();
            self._sceneBundle = bundle;
            if (self.Activated) {
                if (!self._environmentSceneName.empty() && Services().loadSceneSingle)
                    Services().loadSceneSingle(self._environmentSceneName);
            } else {
                // Activation switches it on later.
                self.SceneGO->SetActive(false);
            }
            self.SceneReady();
        }));
}

void Environment::ShowScene() {
    if (SceneGO) SceneGO->SetActive(true);
}

// Hiding is not remembered: the next Activation shows the scene again.
void Environment::HideScene() {
    if (SceneGO) SceneGO->SetActive(false);
}

uint64_t Environment::PushEscapeAction(EscapeAction action) {
    // Ids start at 1 and are not reused, so 0 never matches an entry and a stale id cannot hit a
    // newer one.
    _escapeActions.push_back({++nextEscapeId_, std::move(action)});
    return nextEscapeId_;
}

bool Environment::RemoveEscapeAction(uint64_t id) {
    return std::erase_if(_escapeActions, [id](const EscapeEntry& e) { return e.id == id; }) != 0;
}

void Environment::PopEscapeAction() {
    if (!_escapeActions.empty()) _escapeActions.pop_back();
}

bool Environment::PopCurrentEscapeAction(uint64_t id) {
    if (_escapeActions.empty() || _escapeActions.back().id != id) return false;
    _escapeActions.pop_back();
    return true;
}

void Environment::Escape() {
    // Further presses are ignored until the queued action has run.
    if (_escapeLocked || _escapeActions.empty()) return;
    _escapeLocked = true;
    FApplication::Environments().AfterUpdate().Add(
        core::Keep(this,
                   [](Environment& self) {
                       // Unlocked before the handler is called, so the handler itself can ask for
                       // another escape. The list is checked again because entries may have gone
                       // since the press.
                       self._escapeLocked = false;
                       if (self._escapeActions.empty()) return;
                       // A copy: the handler may pop itself or push others while it runs.
                       EscapeEntry top = self._escapeActions.back();
                       const size_t depth = self._escapeActions.size();
                       // With two entries, a handler that returns true and leaves two is popped
                       // here. If it popped itself, leaving one, or pushed another, making three,
                       // nothing more is taken; returning false keeps the entry.
                       if (top.action() && self._escapeActions.size() == depth)
                           self._escapeActions.pop_back();
                   }),
        "EnvEscape");
}

void Environment::SetCameraController(core::Ref<ICameraController> controller) {
    if (!Camera3d && Services().makeGameCamera) Camera3d = Services().makeGameCamera();
    // The old controller lets go before the new one takes the camera. A null controller just
    // leaves the camera without one.
    if (_cameraController) _cameraController->Deactivate();
    _cameraController = std::move(controller);
    if (_cameraController) _cameraController->Activate(Camera3d.Get());
}

void Environment::PuchCameraController(core::Ref<ICameraController> controller) {
    // A null current controller is saved too, so the matching pop goes back to having none.
    _controllersStack.push_back(_cameraController);
    SetCameraController(std::move(controller));
}

void Environment::PopCameraController() {
    if (_controllersStack.empty()) throw std::logic_error("Controller stack is empty");
    core::Ref<ICameraController> previous = _controllersStack.back();
    _controllersStack.pop_back();
    SetCameraController(previous);
}

Transition::Transition(Environment* from, Environment* destination)
    : FEvent("EnvTransition")
    , From(from)
    , Distanation(destination) {}
Transition::~Transition() = default;

void Transition::ReplaceTagretEnvironment(Environment* replace) {
    // The first handler to cancel decides; later calls change nothing. A null replacement is
    // allowed: the target is still removed and the manager takes the environment beneath it.
    if (IsCanceled) return;
    Cancel();
    ReplaceTo = replace;
    RemoveTarget = true;
}

void Transition::InsertEnvironment(Environment* inserted) {
    if (IsCanceled) return;
    // Reported without cancelling, so the pop goes on as usual.
    if (!inserted) {
        Develop::DevTools::Report("Try insert empty environment", "", Develop::ReportLevel::error, "Common");
        return;
    }
    Cancel();
    ReplaceTo = inserted;
    RemoveTarget = false;
}

} // namespace Nimbra::Environments
