#include "engine/input/Key.h"

#include <array>

namespace engine {

const char* KeyName(Key key) {
    static constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kNames = {
        "None", "Back", "Console", "Tab",    "Left",      "Right", "Up",
        "Down", "Home", "End",     "Delete", "Backspace", "Enter",
    };
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : "?";
}

} // namespace engine
