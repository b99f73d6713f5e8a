#pragma once
// What a platform reports between frames: pointer and key input, typed text and the
// window's changes. Pointer positions are already in screen pixels, origin at the
// bottom left; `source` tells fingers apart (the mouse is kMouseSource).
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
    static PlatformEvent KeyEvent(Key key, bool down) {
        PlatformEvent e;
        e.kind = down ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp;
        e.key = key;
        return e;
    }
};

} // namespace engine
