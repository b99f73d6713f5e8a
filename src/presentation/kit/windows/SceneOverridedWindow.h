#pragma once
// A full-screen window in the one application-wide stack of them: opening one hides
// the window below, closing it shows that one again. The top window is published as
// the observable Active. It always has the back button and the back-key entry.
#include "framework/observables/ObservableValuePrivate.h"
#include "presentation/kit/windows/FullScreenWindow.h"

namespace Tarvok::GUI::Components {

class SceneOverridedWindow : public FullScreenWindow {
public:
    explicit SceneOverridedWindow(bool allowEscape = true);

    static Nimbra::Common::IObservableValueProvider<core::Ref<FullScreenWindow>>& Active();
    static FullScreenWindow* ActiveWindow();
    // Windows hidden under the active one, the nearest last.
    static int StackDepth();

protected:
    void SetUp() override;
    void OnRemove() override;
};

} // namespace Tarvok::GUI::Components
