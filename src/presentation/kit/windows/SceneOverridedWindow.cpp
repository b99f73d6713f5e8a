/*
 * Set-up moves the active window, hidden, onto a stack of weak references and publishes the new
 * one in its place. Removal works the other way: the active window hands its place to the nearest
 * one below that is still there. The active window is held by a strong reference, apart from the
 * stack, and both live in one static object that the reset hook replaces.
 */
#include "presentation/kit/windows/SceneOverridedWindow.h"

#include "core/Statics.h"

#include <algorithm>
#include <vector>

namespace Tarvok::GUI::Components {

namespace {

using ActiveValue = Nimbra::Common::ObservableValuePrivate<core::Ref<FullScreenWindow>>;

struct Stack {
    // Declared before active, which takes it while being constructed.
    ActiveValue::Setter s_setActive;
    core::Ref<ActiveValue> active = core::Make<ActiveValue>("activeFullWindow", s_setActive);
    std::vector<core::Weak<FullScreenWindow>> s_windowStack;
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

int SceneOverridedWindow::StackDepth() { return static_cast<int>(S().s_windowStack.size()); }

void SceneOverridedWindow::SetUp() {
    FullScreenWindow::SetUp();
    Stack& s = S();
    if (FullScreenWindow* previous = s.active->Get().Get()) {
        // With A active, opening B leaves the stack at [A] and opening C at [A, B]; removing C
        // then shows B.
        s.s_windowStack.emplace_back(previous);
        previous->Hide();
    }
    s.s_setActive(core::Ref<FullScreenWindow>(this));
}

void SceneOverridedWindow::OnRemove() {
    FullScreenWindow::OnRemove();
    Stack& s = S();
    // A window under the top one leaves the stack quietly; only the top one reveals
    // the next. Removal runs once, so the stack is popped once per window.
    if (s.active->Get().Get() != this) {
        std::erase_if(s.s_windowStack,
                      [this](const core::Weak<FullScreenWindow>& w) { return w.Get() == this || w.Dead(); });
        return;
    }
    while (!s.s_windowStack.empty()) {
        core::Weak<FullScreenWindow> next = s.s_windowStack.back();
        s.s_windowStack.pop_back();
        // Entries that died or were removed meanwhile are dropped on the way down; if none is
        // left, Active becomes null.
        if (FullScreenWindow* window = next.Get(); window && !window->IsRemoved()) {
            s.s_setActive(core::Ref<FullScreenWindow>(window));
            window->Show();
            return;
        }
    }
    s.s_setActive(nullptr);
}

} // namespace Tarvok::GUI::Components
