#pragma once
// What a platform reports between frames: pointer and key input, typed text and the
// window's changes. Pointer positions are already in screen pixels, origin at the
// bottom left; `source` tells fingers apart (the mouse is kMouseSource). A wheel turns
// by notches; it scrolls what lies under the pointer.
#include "core/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <string>

namespace engine {

enum class PlatformEventKind : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    // Hover: the mouse moved with no button held.
    PointerHover,
    // The mouse wheel or a touchpad's scroll turned by `wheel` notches.
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    FocusGained,
    FocusLost,
    Minimised,
    Restored,
    Resized,
    CloseRequested,
};

struct PlatformEvent {
    PlatformEventKind kind = PlatformEventKind::PointerMove;
    int64_t source = 0;
    core::Vec2 position{};
    Key key = Key::None;
    // A KeyDown that the system repeats while the key is held.
    bool repeat = false;
    // Typed text (UTF-8) for Text.
    std::string text;
    // New screen size in pixels for Resized.
    core::IVec2 size{};
    // Wheel notches: y > 0 brings on what lies further down (the wheel turned towards
    // the player), x > 0 what lies further right.
    core::Vec2 wheel{};

    static constexpr int64_t kMouseSource = -1;

    static PlatformEvent Pointer(PlatformEventKind kind, int64_t source, core::Vec2 position) {
        PlatformEvent e;
        e.kind = kind;
        e.source = source;
        e.position = position;
        return e;
    }
    static PlatformEvent Of(PlatformEventKind kind) {
        PlatformEvent e;
        e.kind = kind;
        return e;
    }
    static PlatformEvent WheelEvent(core::Vec2 notches) {
        PlatformEvent e;
        e.kind = PlatformEventKind::Wheel;
        e.wheel = notches;
        return e;
    }
    static PlatformEvent KeyEvent(Key key, bool down) {
        PlatformEvent e;
        e.kind = down ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp;
        e.key = key;
        return e;
    }
};

} // namespace engine
