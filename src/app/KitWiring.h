#pragma once
// Hands the game UI kit what it needs of the running application: the player's
// preferences (where the language choice is kept), the application's name and
// version for the settings' version line, the addresses of the privacy policy, the
// terms of use and the store page with a way to open them in the system's browser,
// and the home test and close that the settings' quit button uses.
#include <string_view>

namespace app {

class Application;

inline constexpr std::string_view kPrivacyAddress = "https://tarvok.example/privacy";
inline constexpr std::string_view kTermsAddress = "https://tarvok.example/terms";
inline constexpr std::string_view kStoreAddress = "https://tarvok.example/store";

void WireKit(Application& application);

// Opens a web address in the system's browser without a shell between; anything
// but an http or https address is refused. False when refused or not started.
bool OpenWebAddress(std::string_view address);

} // namespace app
