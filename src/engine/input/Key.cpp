/*
 * Maps keys to names and back through one table, so both directions agree.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

const char* KeyName(Key key) {
    // Indexed by the enum's value: the order must follow Key, and a missing name would be a null
    // pointer that KeyFromName then compares against.
    static constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kNames = {
        "None", "Back", "Console", "Tab",       "Left",  "Right", "Up",  "Down",
        "Home", "End",  "Delete",  "Backspace", "Enter", "F2",    "F3",  "F4",
        "F5",   "F6",   "F7",      "F8",        "F9",    "F10",   "F11", "F12",
    };
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : "?";
}

Key KeyFromName(std::string_view name) {
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (name == KeyName(static_cast<Key>(i))) return static_cast<Key>(i);
    return Key::None;
}

} // namespace engine
