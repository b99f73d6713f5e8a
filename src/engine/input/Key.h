#pragma once
// The keys the game reads. Back is the phone's back button, which the desktop has
// as Esc; Console stands in for the three-finger gesture that opens the console.
#include <cstdint>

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
    Count,
};

const char* KeyName(Key key);

} // namespace engine
