#pragma once
// The home environment's GUI: it owns the screen manager, whose one screen is the
// home screen, and updates it at the end of every GUI step.
#include "presentation/home/shell/screens/ScreenManager.h"
#include "ui/gui/GUI.h"

namespace Tarvok::GUI::Screen {
class ScreenManager;
}

namespace Tarvok::Emvironments {
class BaseEnvironment;
}

namespace Tarvok::Emvironments::Base {

class BaseGuiController : public Nimbra::UI::GUI {
public:
    BaseGuiController(BaseEnvironment& baseEnv, Nimbra::UI::Camera3D& camera);
    ~BaseGuiController() override;

    BaseEnvironment* BaseEnv() const { return baseEnv_.Get(); }
    Tarvok::GUI::Screen::ScreenManager& screenManager() const { return *screenManager_; }

    void CustomUpdate() override;
    void Remove() override;
    // The back key with nothing open: the home never closes the game.
    static void TryQuit();

protected:
    void SetUp() override;

private:
    core::Weak<BaseEnvironment> baseEnv_;
    core::Ref<Tarvok::GUI::Screen::ScreenManager> screenManager_;
};

} // namespace Tarvok::Emvironments::Base
