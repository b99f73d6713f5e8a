#pragma once
// The screen of a start-up that cannot go on: over the loading picture, a dark panel
// that says the game cannot start, why, and that it is closing. The text is English
// and fixed, since the string tables may be what failed.
#include <string>

namespace Nimbra::UI {
class GUI;
}

namespace app {

inline constexpr const char* kStartupFailureName = "StartupFailure";

// Throws when no font is there to write with.
void ShowStartupFailure(Nimbra::UI::GUI& gui, const std::string& reason);

} // namespace app
