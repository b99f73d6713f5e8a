#pragma once
// What the kit's windows need from the running application, handed in once at
// start-up: the settings document and the player preferences they write, the
// address opener, the application's name and version, the sign-in connectors, and
// whether the current environment is the home one (where quitting ends the game).
// Everything may stay empty: tests and tools run the kit without an application.
#include "framework/observables/IObservableValueProvider.h"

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

enum class ConnectorState : int { NotBinded = 0, Binded = 1, Connected = 2 };

// An account connector of a saved-games or social service.
class ISocialConnector {
public:
    virtual ~ISocialConnector() = default;
    virtual Nimbra::Common::IObservableValueProvider<ConnectorState>& State() = 0;
    virtual void Login() = 0;
    virtual void Restore() = 0;
    virtual void Logout() = 0;
};

struct KitServices {
    Game::GamePrefs* gamePrefs = nullptr;
    engine::Preferences* playerPrefs = nullptr;
    std::function<bool(std::string_view address)> openAddress;
    std::string applicationId = "Tarvok";
    std::string applicationVersion;
    std::string privacyAddress;
    std::string termsAddress;
    std::string storeAddress;
    std::vector<ISocialConnector*> connectors;
    std::function<bool()> currentIsHome;
    std::function<void()> closeApplication;

    static KitServices& Get();
    // The settings document: the one handed in, else the one the progress publishes.
    static Game::GamePrefs* Prefs();
    // Saves the settings document, reporting a refusing disk instead of throwing.
    static void SavePrefs();
    static bool OpenAddress(std::string_view address);
};

} // namespace Tarvok::GUI
