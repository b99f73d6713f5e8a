#pragma once
// Keeps the screens of one GUI root: the current screen over a stack of earlier ones,
// and the bottom back-key handler of the environment that owns the GUI. A change
// runs as a chain of completions; requests made while one runs are dropped. With an
// empty stack the back key runs the empty escape action and is never consumed.
#include "framework/environments/Environment.h"
#include "framework/events/Multicast.h"
#include "presentation/home/shell/screens/Screen.h"
#include "presentation/home/shell/screens/ScreenEvents.h"

#include <functional>
#include <vector>

namespace Nimbra::UI {
class GUI;
}

namespace Tarvok::GUI::Screen {

class Screen;

class ScreenManager : public core::Object {
public:
    using ScreenFactory = std::function<core::Ref<Screen>()>;

    ScreenManager(Nimbra::UI::GUI& owner, Nimbra::Environments::Environment& ownerEnvironment,
                  ScreenFactory startupScreen, std::function<void()> emptyEscapeAction);
    ~ScreenManager() override;

    // The live manager of that GUI, or none.
    static ScreenManager* Get(const Nimbra::UI::GUI* owner);
    static Nimbra::Events::FEventHandler<StartupScreenRequest>& OnStartupRequest();
    static Nimbra::Events::FEventHandler<ActiveScreenChanged>& OnScreenChanged();
    // Forgets every live manager, between runs in one process.
    static void ResetStatics();

    Nimbra::UI::GUI& Owner() const { return owner_; }
    Nimbra::Environments::Environment* OwnerEnvironment() const { return ownerEnvironment_.Get(); }
    Screen* CurrentScreen() const { return currentScreen_.Get(); }
    int StackDepth() const { return static_cast<int>(_screenStack.size()); }
    bool AllowChange() const;
    bool Suspended() const { return _susended; }

    void Update();
    // Always false: the handler stays at the bottom of the back-key stack.
    bool DefaulEscapeAction();
    bool TryPop();
    void PushScreen(core::Ref<Screen> screen);
    void ReplaceScreen(core::Ref<Screen> screen);
    void PopScreen();
    void PopCurrentScreen(Screen& screen);
    void ClearScreenStack(std::function<void()> onComplited);

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void SetActiveScreen(core::Ref<Screen> screen);
    void OwnerStateChanged(Nimbra::Environments::StateChanged& e);
    static Nimbra::Events::Delegate<Nimbra::Environments::StateChanged&> StateHandler(ScreenManager* self);

    Nimbra::UI::GUI& owner_;
    core::Weak<Nimbra::Environments::Environment> ownerEnvironment_;
    ScreenFactory startupScreen_;
    core::Ref<Screen> currentScreen_;
    std::vector<core::Ref<Screen>> _screenStack;
    bool _allowChange = true;
    std::function<void()> _emptyEscapeAction;
    bool _susended = false;
};

} // namespace Tarvok::GUI::Screen
