#pragma once
// A tutorial that follows the player through screens and full-screen windows: it
// hears every screen and window shown, in registration order with the other
// scripts, until it completes.
#include "engine/scene/SceneObject.h"
#include "presentation/home/tutorials/scripts/TutorialFlagScript.h"

namespace Nimbra::Statistic {
class NavigatedToScreen;
class NavigatedToWindow;
} // namespace Nimbra::Statistic

namespace Tarvok::GUI::Tutorial {

class NavigationScript : public TutorialFlagScript {
public:
    using TutorialFlagScript::TutorialFlagScript;

    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    virtual void OnScreenView(Nimbra::Statistic::NavigatedToScreen& e) = 0;
    virtual void OnWindowView(Nimbra::Statistic::NavigatedToWindow& e) = 0;
};

} // namespace Tarvok::GUI::Tutorial
