#pragma once
// What the kit's windows need from the running application, handed in once at
// start-up: the settings document and the player preferences they write, the
// address opener, the application's name and version, and whether the current environment is the home one
// (where quitting ends the game). Everything may stay empty: tests and tools run the kit without an
// application.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
}
namespace Tarvok::Game {
class GamePrefs;
}

namespace Tarvok::GUI {

struct KitServices {
    Game::GamePrefs* gamePrefs = nullptr;
    engine::Preferences* playerPrefs = nullptr;
    std::function<bool(std::string_view address)> openAddress;
    std::string applicationId = "Tarvok";
    std::string applicationVersion;
    std::string privacyAddress;
    std::string termsAddress;
    std::string storeAddress;
    std::function<bool()> currentIsHome;
    // True once the start-up has handed over to the first screen the player sees.
    std::function<bool()> firstScreenUp;
    std::function<void()> closeApplication;

    static KitServices& Get();
    // The settings document: the one handed in, else the one the progress publishes.
    static Game::GamePrefs* Prefs();
    // Saves the settings document, reporting a refusing disk instead of throwing.
    static void SavePrefs();
    static bool OpenAddress(std::string_view address);
};

} // namespace Tarvok::GUI
