#pragma once
// Follows an on-screen keyboard and reports its text: every change, the enter, the
// cancel and the close. The keyboard itself is the platform's; the controller reads
// it through its source once a frame, from the application's per-frame step, until
// the keyboard reports done or cancelled or the controller is removed.
//   auto keyboard = core::Make<SimpleKeyboardController>(name, PlatformKeyboard());
#include "core/Ref.h"
#include "core/Signal.h"

#include <functional>
#include <string>

namespace Nimbra {
class UpdatableObject;
}

namespace Nimbra::UI {

enum class KeyboardStatus : int { visible = 0, done = 1, cancelled = 2, lostFocus = 3 };

class SimpleKeyboardController : public core::Object {
public:
    // What the platform's keyboard shows this frame.
    struct Reading {
        KeyboardStatus status = KeyboardStatus::visible;
        std::string text;
    };
    using Source = std::function<Reading()>;

    SimpleKeyboardController(std::string defaultValue, Source source);
    ~SimpleKeyboardController() override;

    // The per-frame step; the controller's own updater calls it before each frame's update.
    void Update(float dT);
    void Remove();
    bool removed() const { return removed_; }
    // The status seen last: visible 0, done 1, cancelled 2, lost focus 3; -1 before the first frame.
    int currentStatus() const { return currentStatus_; }

    core::Signal<const std::string&> onInputChanged;
    core::Signal<const std::string&> onEnter;
    core::Signal<> onCanceled;
    core::Signal<> onClosed;

protected:
    void SetUp() override;

private:
    Source source_;
    core::Ref<UpdatableObject> updater;
    int currentStatus_ = -1;
    std::string oldText_;
    bool removed_ = false;
};

} // namespace Nimbra::UI
