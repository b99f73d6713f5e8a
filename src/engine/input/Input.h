#pragma once
// One frame's input, read by everything that updates during the frame: the touches
// (the mouse is finger 0), the keys that are held or went down this frame, the text
// typed, where the pointer is and how far the wheel turned. Positions are screen
// pixels from the bottom left.
#include "core/List.h"
#include "core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <array>
#include <string>

namespace engine {

class Input {
public:
    const core::List<Touch>& Touches() const { return touches_; }
    // The touch with this id this frame, or null.
    const Touch* Find(int id) const;
    int ActiveTouchCount() const;

    bool IsDown(Key key) const { return State(key).down; }
    // Pressed this frame; a system repeat of a held key does not count.
    bool WentDown(Key key) const { return State(key).wentDown; }
    bool WentUp(Key key) const { return State(key).wentUp; }
    // Pressed or repeated this frame, for keys that edit text.
    bool Typed(Key key) const { return State(key).wentDown || State(key).repeated; }
    // The back key (Esc on the desktop) went down this frame.
    bool BackPressed() const { return WentDown(Key::Back); }

    // UTF-8 text typed this frame.
    const std::string& Text() const { return text_; }
    core::Vec2 PointerPosition() const { return pointer_; }
    // Wheel notches turned this frame (see PlatformEvent::wheel).
    core::Vec2 Wheel() const { return wheel_; }
    core::IVec2 ScreenPixels() const { return screenPixels_; }

private:
    friend class InputTracker;
    struct KeyState {
        bool down = false;
        bool wentDown = false;
        bool wentUp = false;
        bool repeated = false;
    };
    const KeyState& State(Key key) const { return keys_[static_cast<size_t>(key)]; }

    core::List<Touch> touches_;
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
    std::string text_;
    core::Vec2 pointer_{};
    core::Vec2 wheel_{};
    core::IVec2 screenPixels_{};
};

} // namespace engine
