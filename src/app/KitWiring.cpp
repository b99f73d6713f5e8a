/*
 * Fills the kit's shared services with values and callbacks that reach into the running
 * application. The callbacks look up the current environment or platform when they are called, so
 * wiring may come before the first environment exists. Preferences and engine are held as plain
 * pointers, so the application must outlive their use.
 */
#include "app/KitWiring.h"

#include "app/Application.h"
#include "app/startup/StartupEnvironment.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/kit/services/KitServices.h"

#include "engine/device/AddressOpener.h"

#include <string>

namespace app {

namespace {

bool IsWebAddress(std::string_view address) {
    const bool scheme = address.starts_with("https://") || address.starts_with("http://");
    // No control characters or blanks: the address goes to another program as is.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return scheme;
}

} // namespace

bool OpenWebAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        core::Log::Warning("Not opened, not a web address: '{}'", address);
        return false;
    }
    return engine::AddressOpener().Open(address);
}

void WireKit(Application& application) {
    Tarvok::GUI::KitServices& kit = Tarvok::GUI::KitServices::Get();
    kit.playerPrefs = &application.GetPreferences();
    kit.applicationId = "Tarvok";
    kit.applicationVersion = TARVOK_VERSION;
    kit.storeAddress = kStoreAddress;
    kit.supportAddress = kSupportAddress;
    kit.faqAddress = kFaqAddress;
    kit.openAddress = [](std::string_view address) { return OpenWebAddress(address); };
    kit.currentIsHome = [] {
        return Nimbra::FApplication::HasEnvironments() &&
               dynamic_cast<Tarvok::Emvironments::BaseEnvironment*>(
                   Nimbra::FApplication::Environments().Current());
    };
    // True once an environment other than the start-up one is current; with none current it stays
    // false.
    kit.firstScreenUp = [] {
        if (!Nimbra::FApplication::HasEnvironments()) return false;
        auto* current = Nimbra::FApplication::Environments().Current();
        return current && !dynamic_cast<StartupEnvironment*>(current);
    };
    // The lambdas below copy this pointer, so they do not depend on this function's locals.
    engine::Engine* engine = &application.GetEngine();
    kit.closeApplication = [engine] { engine->Quit(); };
    kit.canQuit = [engine] { return engine->GetPlatform().CanQuit(); };
    kit.filesInBrowser = [engine] { return engine->GetPlatform().FilesInBrowser(); };
}

} // namespace app
