#pragma once
// What the kit's windows need from the running application, handed in once at
// start-up: the settings document and the player preferences they write, the
// address opener, the application's name and version, whether the current environment is the home one
// (where quitting ends the game) and whether the game can end itself at all. Everything may stay empty: tests
// and tools run the kit without an application.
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
    // The store page the rate window sends the player to; empty: the game has none
    // and does not ask for a rating.
    std::string storeAddress;
    // Where the settings' support and questions buttons send the player; empty: they
    // open the texts that come with the game.
    std::string supportAddress;
    std::string faqAddress;
    std::function<bool()> currentIsHome;
    // True once the start-up has handed over to the first screen the player sees.
    std::function<bool()> firstScreenUp;
    std::function<void()> closeApplication;
    // False where the platform cannot end the game (a page); unset means it can.
    std::function<bool()> canQuit;
    // True where the player's files live in the storage a browser keeps for the page,
    // not in a folder the player can open; unset means a folder.
    std::function<bool()> filesInBrowser;

    static KitServices& Get();
    // The settings document: the one handed in, else the one the progress publishes.
    static Game::GamePrefs* Prefs();
    // Saves the settings document, reporting a refusing disk instead of throwing.
    static void SavePrefs();
    static bool OpenAddress(std::string_view address);
    static bool CanQuit();
    static bool FilesInBrowser();
};

} // namespace Tarvok::GUI
