/*
 * Keeps one shared stack of full-screen windows in which a new window hides the one before it.
 * SetUp pushes the current window and makes the new one active; OnRemove brings back the nearest
 * window below that still exists. The active window is published as an observable value, while the
 * hidden ones wait in a list with the newest last.
 */
#include "gui/kit/windows/SceneOverridedWindow.h"

#include "core/Statics.h"

#include <algorithm>
#include <vector>

namespace Tarvok::GUI::Components {

namespace {

using ActiveValue = Nimbra::Common::ObservableValuePrivate<core::Ref<FullScreenWindow>>;

// setActive stands before active because members are initialised in declaration order and active's
// initialiser takes it. The hidden list is weak, so waiting in it does not keep a window alive.
struct Stack {
    ActiveValue::Setter setActive;
    core::Ref<ActiveValue> active = core::Make<ActiveValue>("activeFullWindow", setActive);
    std::vector<core::Weak<FullScreenWindow>> hidden;
};

Stack& S() {
    static Stack stack;
    return stack;
}
const core::ResetHook kReset([] { S() = Stack(); });

} // namespace

SceneOverridedWindow::SceneOverridedWindow(bool)
    : FullScreenWindow(true) {}

Nimbra::Common::IObservableValueProvider<core::Ref<FullScreenWindow>>& SceneOverridedWindow::Active() {
    return *S().active;
}

FullScreenWindow* SceneOverridedWindow::ActiveWindow() { return S().active->Get().Get(); }

// Counts the windows waiting below, not the active one: with three open, the result is 2.
int SceneOverridedWindow::StackDepth() { return static_cast<int>(S().hidden.size()); }

void SceneOverridedWindow::SetUp() {
    FullScreenWindow::SetUp();
    Stack& s = S();
    if (FullScreenWindow* previous = s.active->Get().Get()) {
        s.hidden.emplace_back(previous);
        previous->Hide();
    }
    s.setActive(core::Ref<FullScreenWindow>(this));
}

void SceneOverridedWindow::OnRemove() {
    FullScreenWindow::OnRemove();
    Stack& s = S();
    // A window under the top one leaves the stack quietly; only the top one reveals
    // the next. Removal runs once, so the stack is popped once per window.
    if (s.active->Get().Get() != this) {
        std::erase_if(s.hidden,
                      [this](const core::Weak<FullScreenWindow>& w) { return w.Get() == this || w.Dead(); });
        return;
    }
    // Entries whose window is gone or already removed are dropped on the way down. If none is
    // left, the active value becomes null.
    while (!s.hidden.empty()) {
        core::Weak<FullScreenWindow> next = s.hidden.back();
        s.hidden.pop_back();
        if (FullScreenWindow* window = next.Get(); window && !window->IsRemoved()) {
            s.setActive(core::Ref<FullScreenWindow>(window));
            window->Show();
            return;
        }
    }
    s.setActive(nullptr);
}

} // namespace Tarvok::GUI::Components
