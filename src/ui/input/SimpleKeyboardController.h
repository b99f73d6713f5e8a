#pragma once
// Follows an on-screen keyboard and reports its text: every change, the enter, the
// cancel and the close. The keyboard itself is the platform's; its state reaches
// the controller through Poll, once a frame.
#include "core/Signal.h"

#include <functional>
#include <string>

namespace Nimbra::UI {

enum class KeyboardStatus : int { visible = 0, done = 1, cancelled = 2, lostFocus = 3 };

class SimpleKeyboardController {
public:
    // What the platform's keyboard shows this frame.
    struct Reading {
        KeyboardStatus status = KeyboardStatus::visible;
        std::string text;
    };
    using Source = std::function<Reading()>;

    SimpleKeyboardController(std::string defaultValue, Source source);

    void Update();
    void Remove();
    bool removed() const { return removed_; }
    // The status seen last: visible 0, done 1, cancelled 2, lost focus 3; -1 before the first frame.
    int currentStatus() const { return currentStatus_; }

    core::Signal<const std::string&> onInputChanged;
    core::Signal<const std::string&> onEnter;
    core::Signal<> onCanceled;
    core::Signal<> onClosed;

private:
    Source source_;
    int currentStatus_ = -1;
    std::string oldText_;
    bool removed_ = false;
};

} // namespace Nimbra::UI
