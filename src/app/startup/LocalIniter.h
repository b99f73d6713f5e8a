#pragma once
// Start-up step 3, the language: the player's choice when it is one the game speaks,
// otherwise the system's language (English for any other, which analytics hears of),
// then the string tables of that language over the English ones.
#include "app/startup/Initializer.h"

#include <array>
#include <string>

namespace app {

class Local_Initer : public AsyncIniter {
public:
    static constexpr const char* kPreference = "language";
    static constexpr std::array<const char*, 3> supportedLocals{"en", "ru", "fr"};

    void Start() override;
    const char* Name() const override { return "Local_Initer"; }
    const char* Task() const override { return "Loading the language"; }

    static std::string GetSpanishLocal() { return "es-es"; }
    static std::string GetPortugueseLocal() { return "pt-br"; }
    // "ru" for Russian, "fr" for French, "en" for English and every other language.
    static std::string ChooseBySystem(const std::string& systemLanguage);

private:
    void Check();
};

} // namespace app
