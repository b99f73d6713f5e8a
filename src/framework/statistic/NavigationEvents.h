#pragma once
// Which screen or window the player has just opened, for the tutorials and analytics.
#include "framework/events/FEvent.h"

#include <string>

namespace Nimbra::Statistic {

class INameSource {
public:
    virtual ~INameSource() = default;
    virtual std::string Name() const = 0;
};
class IScreenView : public INameSource {};
class IWindowView : public INameSource {};

class NavigatedToScreen : public Events::FEvent {
public:
    NavigatedToScreen(IScreenView* current, IScreenView* previous)
        : FEvent("NavigatedToScreen")
        , CurrentScreen(current)
        , PrevScreen(previous) {}
    IScreenView* CurrentScreen;
    IScreenView* PrevScreen;
};

class NavigatedToWindow : public Events::FEvent {
public:
    explicit NavigatedToWindow(IWindowView* window)
        : FEvent("NavigatedToWindow")
        , Window(window) {}
    IWindowView* Window;
};

class NavigationEvents {
public:
    // Views must outlive their time as the current screen, or clear it with Forget.
    static void NavigatedToScreen(IScreenView* view);
    static void NavigatedToWindow(IWindowView* view);
    static void Forget(IScreenView* view);
    static void CheckInit();
    static bool Inited();
    static IScreenView* CurrentView();
    static Events::FEventHandler<Statistic::NavigatedToScreen>& OnNavigatedToScreen();
    static Events::FEventHandler<Statistic::NavigatedToWindow>& OnNavigatedToWindow();
};

} // namespace Nimbra::Statistic
