#pragma once
// What the screen stack announces: the screen that became current, and the start-up
// request that lets a handler put another screen in place of the startup screen.
#include "core/Ref.h"
#include "framework/events/FEvent.h"

#include <stdexcept>

namespace Tarvok::GUI::Screen {

class Screen;
class ScreenManager;

class ActiveScreenChanged : public Nimbra::Events::FEvent {
public:
    explicit ActiveScreenChanged(Screen* current)
        : FEvent("ActiveScreenChanged")
        , screen(current) {}
    Screen* screen;
};

class StartupScreenRequest : public Nimbra::Events::FEvent {
public:
    explicit StartupScreenRequest(ScreenManager&)
        : FEvent("StartupScreenRequest") {}

    // Throws when a screen was put in place already; the first one stays.
    void ReplaceStartupScreen(core::Ref<Screen> replaced) {
        if (replacedScreen) throw std::logic_error("Setartup screen is already replaced");
        replacedScreen = std::move(replaced);
    }
    core::Ref<Screen> replacedScreen;
};

} // namespace Tarvok::GUI::Screen
