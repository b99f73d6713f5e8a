/*
 * Connects a script's two view handlers to the application-wide navigation events and disconnects
 * them again. The base class is bound first, then the screen and window handlers are added.
 */
#include "presentation/home/tutorials/scripts/NavigationScript.h"

#include "framework/statistic/NavigationEvents.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigationEvents;

void NavigationScript::BindEvents(Progress::GameProgress& gameState) {
    TutorialFlagScript::BindEvents(gameState);
    // Both members are pure virtual here, so the calls arrive in the subclass's versions.
    NavigationEvents::OnNavigatedToScreen().Add({this, &NavigationScript::OnScreenView});
    NavigationEvents::OnNavigatedToWindow().Add({this, &NavigationScript::OnWindowView});
}

void NavigationScript::UnbindEvents() {
    // Removal names the same object and member pairs that BindEvents added.
    NavigationEvents::OnNavigatedToScreen().Remove({this, &NavigationScript::OnScreenView});
    NavigationEvents::OnNavigatedToWindow().Remove({this, &NavigationScript::OnWindowView});
}

} // namespace Tarvok::GUI::Tutorial
