#pragma once
// Hands the game UI kit what it needs of the running application: the player's
// preferences (where the language choice is kept), the application's name and
// version for the settings' version line, the store, support and questions pages'
// addresses with a way to open them in the system's browser, and the home test, the
// close and whether the platform can close at all, which the settings' quit button
// uses.
#include <string_view>

namespace app {

class Application;

// The game has no store page yet, so it asks nobody to rate it; the privacy policy
// and the terms of use come with the game as texts. An address shipped here must lead
// somewhere.
inline constexpr std::string_view kStoreAddress = "";
// Nor a support page or a page of questions: the settings' buttons for them open the
// help and the questions that come with the game until one is named here.
inline constexpr std::string_view kSupportAddress = "";
inline constexpr std::string_view kFaqAddress = "";

void WireKit(Application& application);

// Opens a web address in the system's browser without a shell between; anything
// but an http or https address is refused. False when refused or not started.
bool OpenWebAddress(std::string_view address);

} // namespace app
