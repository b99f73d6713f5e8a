#pragma once
// The keys the game reads. Back is the phone's back button, which the desktop has
// as Esc; Console stands in for the three-finger gesture that opens the console.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
    None,
    Back,
    Console,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Delete,
    Backspace,
    Enter,
    // Free for developer shortcuts (F1 is the console).
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

const char* KeyName(Key key);
// The key of that name, or None.
Key KeyFromName(std::string_view name);

} // namespace engine
