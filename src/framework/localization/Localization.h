#pragma once
// Every text the player reads: the table of the current language merged over English,
// so a key missing in one language shows its English text. A key missing everywhere
// gives "#UNDEF#" with a warning and an analytics issue.
#include "core/text/Format.h"
#include "framework/events/FEvent.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nimbra::Common {

class LocalizationChanged : public Events::FEvent {
public:
    explicit LocalizationChanged(std::string p)
        : FEvent("LocalizationChanged")
        , prefix(std::move(p)) {}
    std::string prefix;
};

class Localization {
public:
    static constexpr const char* kUndefined = "#UNDEF#";

    static void ParceResourceFolder(const std::string& prefix, const std::string& path);
    static void ParceDefaultFolder(const std::string& path);
    // Loads another language, merges English under it, then tells the subscribers.
    static void ReloadLocalization(const std::string& prefix, const std::string& path);

    static std::string GetString(std::string_view name);
    static std::string GetString(std::string_view name, std::string_view defaultValue);
    static const std::string* GetStringOrNull(std::string_view name);
    static bool StringExists(std::string_view name);
    static std::string GetFormatetString(std::string_view templateName,
                                         std::span<const core::FormatArg> arguments);
    template <class... A>
    requires(sizeof...(A) > 0) static std::string
        GetFormatetString(std::string_view templateName, const A&... arguments) {
        const core::FormatArg args[] = {core::FormatArg(arguments)...};
        return GetFormatetString(templateName, std::span<const core::FormatArg>(args, sizeof...(A)));
    }
    static void Clear();
    static const std::string& prefix();
    // How the current language picks the plural forms of a template's words.
    static core::PluralRule pluralRule();

    // Merging one table text, for the folder loaders and for tests.
    static void MergeLocal(std::string_view json, std::string_view file);
    static void MergeDefault(std::string_view json, std::string_view file);
    // Reports each key of the current table that no English file gave; run once the
    // whole English folder is merged.
    static void ReportLocalOnlyKeys();

    static Events::FEventHandler<LocalizationChanged>& onLocalizationChanged();
};

} // namespace Nimbra::Common
