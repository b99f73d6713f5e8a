#pragma once
// The interface drawn over the flight showcase: the game's title and one button
// that holds and releases the flight, so the screen answers a tap.
#include "core/Ref.h"

#include <functional>
#include <memory>

namespace Nimbra::UI {
class Element;
class Label;
class Panel;
class Rect;
} // namespace Nimbra::UI

namespace app {

class ShowcaseOverlay {
public:
    static constexpr const char* kButtonName = "ShowcaseHoldButton";
    static constexpr const char* kTitleName = "ShowcaseTitle";

    // Builds onto the root; the callback hears the new hold state on every tap.
    ShowcaseOverlay(Nimbra::UI::Rect& root, std::function<void(bool held)> onHold);
    ~ShowcaseOverlay();
    ShowcaseOverlay(const ShowcaseOverlay&) = delete;
    ShowcaseOverlay& operator=(const ShowcaseOverlay&) = delete;

    bool Held() const { return state_->held; }
    Nimbra::UI::Panel& Button() const;

private:
    // Shared with the button's handler, which may still hear a tap in the frame the
    // overlay goes.
    struct State {
        std::function<void(bool)> onHold;
        core::Ref<Nimbra::UI::Label> caption;
        bool held = false;
    };
    static void Toggle(State& state);

    std::shared_ptr<State> state_;
    core::Ref<Nimbra::UI::Panel> button_;
};

} // namespace app
