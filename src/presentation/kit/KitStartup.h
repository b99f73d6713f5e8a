#pragma once
// The kit's part of preparing the UI at start-up, after the fonts are registered:
// locks the interface atlases, fills the style tables the widgets read and starts the
// notices about the player's files.
#include <string>

namespace Tarvok::GUI {

class KitStartup {
public:
    static constexpr const char* kAtlases[] = {"main", "buttons", "home", "crates", "items"};

    // Safe to call again: atlases already locked stay as they are.
    static void Init();
    // Unlocks the atlases Init locked.
    static void Release();
};

} // namespace Tarvok::GUI
