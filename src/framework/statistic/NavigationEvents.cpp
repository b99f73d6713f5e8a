/*
 * Announces each opened screen or window twice: at once to the subscribed handlers, then as a
 * custom event in the analytics queue. The shared state holds the handlers and a non-owning
 * pointer to the current screen, which becomes the previous screen of the next navigation. Opening
 * a window leaves that pointer alone.
 */
#include "framework/statistic/NavigationEvents.h"

#include "core/Statics.h"
#include "framework/events/EvensExtention.h"
#include "framework/statistic/MetricsController.h"

namespace Nimbra::Statistic {
namespace {

struct NavigationState {
    bool s_Inited = false;
    IScreenView* s_currentView = nullptr;
    Events::FEventHandler<Statistic::NavigatedToScreen> onScreen;
    Events::FEventHandler<Statistic::NavigatedToWindow> onWindow;
};

NavigationState& S() {
    static NavigationState state;
    return state;
}

// Replaces the handlers too, so subscribers have to subscribe again after a reset.
const core::ResetHook kReset([] { S() = NavigationState(); });

} // namespace

void NavigationEvents::NavigatedToScreen(IScreenView* view) {
    NavigationState& s = S();
    s.s_Inited = true;
    Statistic::NavigatedToScreen e(view, s.s_currentView);
    Events::EvensExtention::Execute(s.onScreen, e);
    // Set after the handlers have run, so inside them CurrentView still returns the old screen.
    // Going from A to B, they get B as current and A as previous.
    s.s_currentView = view;
    // The view's name travels as the parameter's name with an empty list of children; a null view
    // is logged with an empty name.
    MetricsController::LogCustomEvent(
        "NavigationScreen",
        CustomEventParam(view ? view->Name() : std::string(), std::vector<CustomEventParam>{}));
}

void NavigationEvents::NavigatedToWindow(IWindowView* view) {
    NavigationState& s = S();
    s.s_Inited = true;
    Statistic::NavigatedToWindow e(view);
    Events::EvensExtention::Execute(s.onWindow, e);
    MetricsController::LogCustomEvent(
        "NavigationWindow",
        CustomEventParam(view ? view->Name() : std::string(), std::vector<CustomEventParam>{}));
}

void NavigationEvents::Forget(IScreenView* view) {
    // The comparison matters when screens overlap: if B has opened before A calls Forget, B stays
    // current.
    if (S().s_currentView == view) S().s_currentView = nullptr;
}
void NavigationEvents::CheckInit() { S().s_Inited = true; }
bool NavigationEvents::Inited() { return S().s_Inited; }
IScreenView* NavigationEvents::CurrentView() { return S().s_currentView; }
Events::FEventHandler<Statistic::NavigatedToScreen>& NavigationEvents::OnNavigatedToScreen() {
    return S().onScreen;
}
Events::FEventHandler<Statistic::NavigatedToWindow>& NavigationEvents::OnNavigatedToWindow() {
    return S().onWindow;
}

} // namespace Nimbra::Statistic
