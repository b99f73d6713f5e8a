/*
 * Holds the kit's single set of application services and wraps saving and address opening so that
 * a missing service is tolerated.
 */
#include "gui/kit/services/KitServices.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/game/GamePrefs.h"

#include <exception>

namespace Tarvok::GUI {

namespace {
KitServices& Instance() {
    static KitServices services;
    return services;
}
// Assigning a fresh object clears the pointers and callbacks but keeps the address, so references
// from Get stay valid.
const core::ResetHook kReset([] { Instance() = KitServices(); });
} // namespace

KitServices& KitServices::Get() { return Instance(); }

void KitServices::SavePrefs() {
    Game::GamePrefs* prefs = Get().gamePrefs;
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

} // namespace Tarvok::GUI
