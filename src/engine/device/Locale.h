#pragma once
// The user's language, read from the locale environment (LC_ALL, LC_MESSAGES, LANG,
// the first one set): as a locale code, lower-case "language_country" ("de_at"),
// and as a language name ("German"). Anything unreadable is English.
#include <string>
#include <string_view>

namespace engine {

inline constexpr const char* kFallbackLocale = "en_en";

// "de_AT.UTF-8@euro" gives "de_at", a bare "de" gives "de_de"; "C", "POSIX", empty or
// malformed text gives "en_en".
std::string LocaleCode(std::string_view localeText);
// The name of the code's language ("German"), "Unknown" for a language the table
// does not list.
std::string LanguageName(std::string_view localeCode);

std::string SystemLocale();
std::string SystemLanguage();

} // namespace engine
