/*
 * Settles the language the game runs in and loads its strings. Start only queues Check, which
 * takes the saved preference or falls back to the system's language, reloads the string tables and
 * calls Complite to move the start-up on. A failure in the queued part goes back to the
 * environment through StepFailed.
 */
#include "app/startup/LocalIniter.h"

#include "app/startup/StartupEnvironment.h"
#include "core/Deferred.h"
#include "engine/device/Preferences.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "framework/statistic/MetricsController.h"
#include "ui/text/Font.h"

#include <algorithm>

namespace app {

void Local_Initer::Start() {
    // Check runs after Start has returned, out of reach of the try in CheckNextInitializer, so its
    // exceptions are caught here and passed on.
    Nimbra::FApplication::BeforeUpdate().Add(core::Keep(this,
                                                        [](Local_Initer& self) {
                                                            StartupEnvironment* owner = self.Owner.Get();
                                                            if (!owner) return;
                                                            try {
                                                                self.Check();
                                                            } catch (const std::exception& e) {
                                                                owner->StepFailed(self, e);
                                                            }
                                                        }),
                                             "Local_Initer.Check");
}

std::string Local_Initer::ChooseBySystem(const std::string& systemLanguage) {
    if (systemLanguage == "Russian") return "ru";
    if (systemLanguage == "French") return "fr";
    return "en";
}

void Local_Initer::Check() {
    using namespace Nimbra;
    engine::Preferences* preferences = Owner->Services().preferences;
    std::string language = preferences ? preferences->GetString(kPreference, "??") : "??";
    const bool supported = std::any_of(supportedLocals.begin(), supportedLocals.end(),
                                       [&](const char* code) { return language == code; });
    const bool bySystem = !supported;
    if (bySystem) {
        const std::string& system = Owner->Services().systemLanguage;
        language = ChooseBySystem(system);
        if (language == "en" && system != "English")
            Statistic::MetricsController::LogCustomEvent("language",
                                                         Statistic::CustomEventParam("noTranslated", system));
    }
    UI::Font::SetStringPreprocess(nullptr);
    Common::Localization::ReloadLocalization(language, "local/" + language + "/strings/");
    // Saved only after the reload, so one that throws leaves the preference as it was. The next
    // run finds a supported code and neither asks the system nor logs again.
    if (bySystem && preferences) {
        preferences->SetString(kPreference, language);
        preferences->Save();
    }
    Complite();
}

} // namespace app
