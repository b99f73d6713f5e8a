/*
 * Moves screens between the current place and the stack beneath it. Push, replace and pop share
 * one pattern: take the _allowChange flag, let the old screen deactivate, then from its completion
 * announce and activate the new one, whose own completion gives the flag back. Managers register
 * in a process-wide list so that a GUI can be mapped to its manager. The owner environment drives
 * the rest: its state changes suspend, resume or remove the manager, and its back key pops.
 */
#include "presentation/home/shell/screens/ScreenManager.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "framework/environments/Environment.h"
#include "framework/events/EvensExtention.h"
#include "presentation/home/shell/screens/Screen.h"
#include "ui/gui/GUI.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvok::GUI::Screen {

namespace Env = Nimbra::Environments;
using Nimbra::Events::EvensExtention;

namespace {

constexpr size_t kManagersCapacity = 5;
// Room reserved ahead, not a limit: an eleventh screen makes the vector grow.
constexpr size_t kStackCapacity = 10;

struct Statics {
    std::vector<core::Weak<ScreenManager>> s_ActiveManagers;
    Nimbra::Events::FEventHandler<StartupScreenRequest> onStartupRequest;
    Nimbra::Events::FEventHandler<ActiveScreenChanged> onScreenChanged;
    Statics() { s_ActiveManagers.reserve(kManagersCapacity); }
};

// Built on the first call, so code that runs during static initialisation can use it whatever
// order the source files are initialised in.
Statics& S() {
    static Statics statics;
    return statics;
}

const core::ResetHook kReset([] { ScreenManager::ResetStatics(); });

} // namespace

void ScreenManager::ResetStatics() {
    S().s_ActiveManagers.clear();
    S().onStartupRequest.Clear();
    S().onScreenChanged.Clear();
}

Nimbra::Events::FEventHandler<StartupScreenRequest>& ScreenManager::OnStartupRequest() {
    return S().onStartupRequest;
}

Nimbra::Events::FEventHandler<ActiveScreenChanged>& ScreenManager::OnScreenChanged() {
    return S().onScreenChanged;
}

ScreenManager::ScreenManager(Nimbra::UI::GUI& owner, Env::Environment& ownerEnvironment,
                             ScreenFactory startupScreen, std::function<void()> emptyEscapeAction)
    : owner_(owner)
    , ownerEnvironment_(&ownerEnvironment)
    , startupScreen_(std::move(startupScreen))
    , _emptyEscapeAction(std::move(emptyEscapeAction)) {
    _screenStack.reserve(kStackCapacity);
}

ScreenManager::~ScreenManager() = default;

void ScreenManager::SetUp() {
    StartupScreenRequest request(*this);
    EvensExtention::Execute(S().onStartupRequest, request);
    // Handlers have to put their screen in before Execute returns, because the request is read
    // here once. The factory runs only if none did, and is dropped either way, as it serves a
    // single start.
    core::Ref<Screen> startup = request.replacedScreen;
    if (!startup && startupScreen_) startup = startupScreen_();
    startupScreen_ = nullptr;
    if (startup) {
        SetActiveScreen(startup);
        startup->SetManager(*this);
        startup->Activation({});
    }
    // Registration follows the startup activation call, so Get doesn't find this manager while
    // that call or the startup request runs.
    S().s_ActiveManagers.emplace_back(this);
    if (Env::Environment* env = ownerEnvironment_.Get()) {
        env->OnStateChanged.Add(StateHandler(this));
        // OnRemove takes off the state handler but not this action, hence the weak pointer: with
        // the manager gone the action just returns false.
        env->PushEscapeAction([weak = core::Weak<ScreenManager>(this)] {
            ScreenManager* self = weak.Get();
            return self && !self->IsRemoved() ? self->DefaulEscapeAction() : false;
        });
    }
}

ScreenManager* ScreenManager::Get(const Nimbra::UI::GUI* owner) {
    if (!owner) return nullptr;
    for (const core::Weak<ScreenManager>& weak : S().s_ActiveManagers) {
        ScreenManager* manager = weak.Get();
        if (manager && !manager->IsRemoved() && &manager->owner_ == owner) return manager;
    }
    return nullptr;
}

bool ScreenManager::AllowChange() const {
    const Env::Environment* env = ownerEnvironment_.Get();
    return _allowChange && env && env->Activated;
}

void ScreenManager::SetActiveScreen(core::Ref<Screen> screen) {
    // Set before the event runs, so a handler that asks for CurrentScreen gets the new one.
    currentScreen_ = std::move(screen);
    ActiveScreenChanged changed(currentScreen_.Get());
    EvensExtention::Execute(S().onScreenChanged, changed);
}

void ScreenManager::Update() {
    if (currentScreen_) currentScreen_->Update();
}

bool ScreenManager::DefaulEscapeAction() {
    if (!TryPop() && _emptyEscapeAction) _emptyEscapeAction();
    return false;
}

// True means that there was a screen to go back to, not that it came back. With one earlier screen
// and a current one that refuses to deactivate, nothing moves, yet the result is true and
// DefaulEscapeAction leaves the empty action alone.
bool ScreenManager::TryPop() {
    if (_screenStack.empty()) return false;
    if (currentScreen_ && currentScreen_->TryDeactivate()) PopScreen();
    return true;
}

void ScreenManager::PushScreen(core::Ref<Screen> screen) {
    if (!_allowChange || !screen) return;
    _allowChange = false;
    core::Ref<Screen> previous = currentScreen_;
    if (previous) _screenStack.push_back(previous);
    screen->SetManager(*this);
    auto activate = core::Keep(this, [screen](ScreenManager& self) {
        self.SetActiveScreen(screen);
        screen->Activation(core::Keep(&self, [](ScreenManager& me) { me._allowChange = true; }));
    });
    if (previous)
        previous->Deactivation(activate);
    else
        activate();
}

void ScreenManager::ReplaceScreen(core::Ref<Screen> screen) {
    if (!_allowChange || !screen) return;
    _allowChange = false;
    core::Ref<Screen> previous = currentScreen_;
    screen->SetManager(*this);
    auto activate = core::Keep(this, [screen, previous](ScreenManager& self) {
        self.SetActiveScreen(screen);
        screen->Activation(core::Keep(&self, [](ScreenManager& me) { me._allowChange = true; }));
        // The old screen goes only after the new one is current and its activation has been
        // started; the stack is untouched.
        if (previous && !previous->IsRemoved()) previous->Remove();
    });
    if (previous)
        previous->Deactivation(activate);
    else
        activate();
}

void ScreenManager::PopScreen() {
    if (_screenStack.empty()) throw std::logic_error("SCREEN stack empty");
    // A refusal returns before the flag is taken, so later changes stay possible.
    if (!_allowChange || (currentScreen_ && !currentScreen_->TryDeactivate())) return;
    _allowChange = false;
    core::Ref<Screen> popped = currentScreen_;
    // The stack shrinks only once the old screen has deactivated. With A and B stacked under C, C
    // is removed, B leaves the stack and becomes current, and A stays.
    auto restore = core::Keep(this, [popped](ScreenManager& self) {
        if (popped && !popped->IsRemoved()) popped->Remove();
        core::Ref<Screen> top = self._screenStack.back();
        self._screenStack.pop_back();
        self.SetActiveScreen(top);
        top->Activation(core::Keep(&self, [](ScreenManager& me) { me._allowChange = true; }));
    });
    if (popped)
        popped->Deactivation(restore);
    else
        restore();
}

void ScreenManager::PopCurrentScreen(Screen& screen) {
    if (currentScreen_.Get() == &screen) PopScreen();
}

void ScreenManager::ClearScreenStack(std::function<void()> onComplited) {
    if (_screenStack.empty()) return;
    if (currentScreen_ && !currentScreen_->TryDeactivate())
        throw std::logic_error("Clear SCREEN stack exception. Deactivation fail " +
                               currentScreen_->TypeName());
    if (currentScreen_ && !currentScreen_->IsRemoved()) currentScreen_->Remove();
    core::Ref<Screen> bottom = _screenStack.front();
    // Runs from the top down to index 1 and spares index 0, the screen to return to. With three
    // stacked, the body sees i as 2 and then 1.
    for (size_t i = _screenStack.size(); i-- > 1;)
        if (!_screenStack[i]->IsRemoved()) _screenStack[i]->Remove();
    _screenStack.clear();
    SetActiveScreen(bottom);
    _allowChange = false;
    bottom->Activation(core::Keep(this, [done = std::move(onComplited)](ScreenManager& self) {
        self._allowChange = true;
        if (done) done();
    }));
}

// Holds the manager weakly, so a manager dropped without Remove is never called.
Nimbra::Events::Delegate<Env::StateChanged&> ScreenManager::StateHandler(ScreenManager* self) {
    // The manager's address identifies the delegate, which lets OnRemove build a second one to
    // take the first off.
    return {static_cast<const void*>(self), [weak = core::Weak<ScreenManager>(self)](Env::StateChanged& e) {
                if (ScreenManager* manager = weak.Get(); manager && !manager->IsRemoved())
                    manager->OwnerStateChanged(e);
            }};
}

void ScreenManager::OwnerStateChanged(Env::StateChanged& e) {
    switch (e.State) {
    case Env::EnvironmentState::remove:
        if (!IsRemoved()) Remove();
        break;
    case Env::EnvironmentState::deactivation:
        _susended = true;
        break;
    case Env::EnvironmentState::activation:
        // Only an activation that follows a deactivation repeats the event; the current screen
        // need not have changed.
        if (_susended) {
            _susended = false;
            ActiveScreenChanged changed(currentScreen_.Get());
            EvensExtention::Execute(S().onScreenChanged, changed);
        }
        break;
    default:
        break;
    }
}

void ScreenManager::OnRemove() {
    auto& list = S().s_ActiveManagers;
    // Sweeps out entries of managers that died without Remove as well.
    std::erase_if(list, [this](const core::Weak<ScreenManager>& w) { return w.Get() == this || w.Dead(); });
    if (Env::Environment* env = ownerEnvironment_.Get()) env->OnStateChanged.Remove(StateHandler(this));
}

} // namespace Tarvok::GUI::Screen
