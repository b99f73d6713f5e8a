/*
 * Turns the locale environment into a lower-case code and an English language name. The system
 * functions only chain the others: the environment text goes through LocaleCode, and its result
 * through LanguageName. Text that fails the letter checks becomes the fallback code, so it ends up
 * as "English".
 */
#include "engine/device/Locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Keys are lower case, because the lookup lowers the code before comparing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kLanguages = {{
    {"en", "English"}, {"de", "German"},     {"ru", "Russian"},    {"fr", "French"},  {"es", "Spanish"},
    {"it", "Italian"}, {"pt", "Portuguese"}, {"ja", "Japanese"},   {"zh", "Chinese"}, {"ko", "Korean"},
    {"pl", "Polish"},  {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"nl", "Dutch"},   {"sv", "Swedish"},
    {"cs", "Czech"},   {"ar", "Arabic"},     {"be", "Belarusian"}, {"fi", "Finnish"}, {"hu", "Hungarian"},
}};

bool Letters(std::string_view text, size_t min, size_t max) {
    return text.size() >= min && text.size() <= max && std::all_of(text.begin(), text.end(), [](char c) {
               // The cast matters: isalpha on a negative char, such as a UTF-8 byte, is undefined.
               return std::isalpha(static_cast<unsigned char>(c));
           });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* LocaleEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing is skipped, but LC_ALL=C ends the search, so LANG is not read.
        if (value && value[0] != '\0') return value;
    }
    return "";
}

} // namespace

std::string LocaleCode(std::string_view text) {
    text = text.substr(0, text.find_first_of(".@"));
    const size_t split = text.find_first_of("_-");
    const std::string_view language = text.substr(0, split);
    // Only the first separator splits, so "zh_Hans_CN" leaves "Hans_CN" as the country, which
    // fails the letter check and gives "en_en".
    const std::string_view country = split == std::string_view::npos ? language : text.substr(split + 1);
    // "C" and "POSIX" fail here: a language is two or three letters.
    if (!Letters(language, 2, 3) || !Letters(country, 2, 3)) return kFallbackLocale;
    return Lower(language) + '_' + Lower(country);
}

std::string LanguageName(std::string_view code) {
    const std::string language = Lower(code.substr(0, code.find('_')));
    for (const auto& [key, name] : kLanguages)
        if (key == language) return std::string(name);
    return "Unknown";
}

std::string SystemLocale() { return LocaleCode(LocaleEnvironment()); }

std::string SystemLanguage() { return LanguageName(SystemLocale()); }

} // namespace engine
