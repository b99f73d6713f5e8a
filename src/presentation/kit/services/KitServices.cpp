/*
 * Keeps one replaceable set of service hooks and answers for those left unset, so callers need no
 * checks of their own.
 */
#include "presentation/kit/services/KitServices.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "domain/progress/root/Game.h"
#include "framework/game/GamePrefs.h"

#include <exception>

namespace Tarvok::GUI {

namespace {
KitServices& Instance() {
    static KitServices services;
    return services;
}
const core::ResetHook kReset([] { Instance() = KitServices(); });
} // namespace

KitServices& KitServices::Get() { return Instance(); }

// Preferences set here win over the game's; null when neither exists.
Game::GamePrefs* KitServices::Prefs() {
    if (Get().gamePrefs) return Get().gamePrefs;
    return Progress::Game::HasPrefs() ? &Progress::Game::Prefs() : nullptr;
}

// A standard exception from saving is logged and goes no further, so the caller isn't told of the
// failure.
void KitServices::SavePrefs() {
    Game::GamePrefs* prefs = Prefs();
    if (!prefs) return;
    try {
        prefs->Save();
    } catch (const std::exception& e) {
        core::Log::Error("Settings not saved: {}", e.what());
    }
}

bool KitServices::OpenAddress(std::string_view address) {
    if (address.empty() || !Get().openAddress) return false;
    return Get().openAddress(address);
}

// An unset hook means yes here, but no in FilesInBrowser.
bool KitServices::CanQuit() { return !Get().canQuit || Get().canQuit(); }

bool KitServices::FilesInBrowser() { return Get().filesInBrowser && Get().filesInBrowser(); }

} // namespace Tarvok::GUI
