/*
 * Holds a table of texts for the current language and one for English, and answers lookups from
 * the first alone. That works because merging the English files copies keys the language lacks
 * into the current table. ReloadLocalization runs a language change in a fixed order: clear, merge
 * the language, merge English, then notify listeners. The tables, prefix and listeners share one
 * static state object.
 */
#include "framework/localization/Localization.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "framework/develop/DevTools.h"
#include "framework/events/EvensExtention.h"
#include "framework/json/JsonFacade.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>

namespace Nimbra::Common {
namespace {

// A reload empties localString but not defaultString, which keeps gathering keys until the whole
// state is replaced.
struct State {
    std::unordered_map<std::string, std::string> localString;
    std::unordered_map<std::string, std::string> defaultString;
    std::string _prefix;
    Events::FEventHandler<LocalizationChanged> onChanged;
    State() {
        localString.reserve(300);
        defaultString.reserve(300);
    }
};

State& S() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static State state;
    return state;
}

// Assigning a new State drops the registered onChanged listeners along with the texts and the
// prefix.
const core::ResetHook kReset([] { S() = State(); });

void Issue(const char* what, const std::string& key) {
    using Statistic::CustomEventParam;
    Statistic::MetricsController::LogCustomEvent(
        "issue", CustomEventParam(what, {CustomEventParam(S()._prefix, key)}));
}

void ReportMissing(const std::string& header, std::string_view name) {
    Develop::DevTools::Report(header, "", Develop::ReportLevel::warning, "Common");
    using Statistic::CustomEventParam;
    // The prefix and the key are joined into one value: "menu" missing under "ru" is logged as
    // "ru_menu". Repeated misses are logged each time.
    Statistic::MetricsController::LogCustomEvent(
        "issue", CustomEventParam("local", S()._prefix + "_" + std::string(name)));
}

// Russian words take one form after 1, 21, 31..., a second after 2 to 4 (not 12 to
// 14) and a third after the rest.
size_t RussianPlural(int64_t count) {
    const int64_t n = count < 0 ? -count : count;
    // 21 gives 0, 3 gives 1, and 5 gives 2. 11 and 12 fail the tests on the last two digits and
    // also give 2.
    if (n % 10 == 1 && n % 100 != 11) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
}

// French counts zero and one alike.
size_t FrenchPlural(int64_t count) { return count > -2 && count < 2 ? 0 : 1; }

// A table that is not one JSON object stops the folder: what was merged stays.
core::Json ParseTable(std::string_view json, std::string_view file) {
    std::string error;
    core::Json table = DataProcess::Json::Parse(json, &error);
    // An empty file is refused too: it parses to null without a reason, so the message then ends
    // after "object".
    if (!table.IsObject()) {
        throw std::runtime_error("string table " + std::string(file) + " is not a JSON object" +
                                 (error.empty() ? "" : ": " + error));
    }
    return table;
}

template <class Merge>
void EachFile(const std::string& path, Merge merge) {
    for (auto& asset : Utillities::LoadAll<engine::TextAsset>(path))
        merge(asset->Text(), path);
}

} // namespace

void Localization::MergeLocal(std::string_view json, std::string_view file) {
    core::Json table = ParseTable(json, file);
    for (const core::JsonMember& m : table.Members()) {
        // Members that are not text are skipped, and for a key found in several files the last one
        // merged wins.
        if (m.value.IsString()) S().localString[m.key] = std::string(m.value.AsString());
    }
}

void Localization::MergeDefault(std::string_view json, std::string_view file) {
    State& s = S();
    core::Json table = ParseTable(json, file);
    for (const core::JsonMember& m : table.Members()) {
        if (!m.value.IsString()) continue;
        std::string text(m.value.AsString());
        s.defaultString[m.key] = text;
        // An existing translation is never overwritten by English. Only a key the language lacks
        // is filled in, and each such key is logged.
        if (!s.localString.count(m.key)) {
            s.localString[m.key] = text;
            Issue("localStringMissing", m.key);
        }
    }
}

void Localization::ReportLocalOnlyKeys() {
    State& s = S();
    for (const auto& [key, text] : s.localString) {
        if (s.defaultString.count(key)) continue;
        // Recording the key makes it known, so later passes, even after a change of language, do
        // not log it again.
        s.defaultString[key] = text;
        Issue("unexpectedLocalStringMissing", key);
    }
}

void Localization::ParceResourceFolder(const std::string& prefix, const std::string& path) {
    // The prefix is set before the merging because the issue events sent while English is merged
    // carry it, and pluralRule chooses by it.
    S()._prefix = prefix;
    EachFile(path, [](std::string_view text, std::string_view file) { MergeLocal(text, file); });
}

void Localization::ParceDefaultFolder(const std::string& path) {
    // English may be split over several files: a key is only "local only" once every
    // English file has had its say, so the check waits for the whole folder.
    EachFile(path, [](std::string_view text, std::string_view file) { MergeDefault(text, file); });
    ReportLocalOnlyKeys();
}

void Localization::ReloadLocalization(const std::string& prefix, const std::string& path) {
    // Without this, a key missing from the new language would keep its old text, and MergeDefault
    // would find it present and not fill in English.
    S().localString.clear();
    ParceResourceFolder(prefix, path);
    // English goes under the new language before anyone re-reads a text, so keys that
    // only English has do not show as undefined during the change.
    ParceDefaultFolder("local/en/strings/");
    LocalizationChanged e(prefix);
    Events::EvensExtention::Execute(S().onChanged, e);
}

std::string Localization::GetString(std::string_view name) {
    if (const std::string* text = GetStringOrNull(name)) return *text;
    ReportMissing("Local string '" + std::string(name) + "' undefined", name);
    return kUndefined;
}

std::string Localization::GetString(std::string_view name, std::string_view defaultValue) {
    if (const std::string* text = GetStringOrNull(name)) return *text;
    // Passing a default does not silence the miss: it is reported just as in the overload without
    // one.
    ReportMissing("Local string '" + std::string(name) + "' undefined", name);
    return std::string(defaultValue);
}

const std::string* Localization::GetStringOrNull(std::string_view name) {
    auto& table = S().localString;
    auto it = table.find(std::string(name));
    // The pointer refers into the table, so it must not be kept across Clear or a reload.
    return it == table.end() ? nullptr : &it->second;
}

// Tests a key without reporting a miss, unlike GetString.
bool Localization::StringExists(std::string_view name) { return GetStringOrNull(name) != nullptr; }

std::string Localization::GetFormatetString(std::string_view templateName,
                                            std::span<const core::FormatArg> arguments) {
    const std::string* pattern = GetStringOrNull(templateName);
    const std::string header = "Local template " + std::string(templateName) + " undefined";
    if (!pattern) {
        ReportMissing(header, templateName);
        return kUndefined;
    }
    try {
        return core::FormatWith(*pattern, arguments, pluralRule());
    } catch (const std::exception& e) {
        // A template that exists but fails to format is reported under the same header as a
        // missing one; the exception logged next tells the two apart.
        ReportMissing(header, templateName);
        core::Log::Exception(e);
        return kUndefined;
    }
}

// The English table and the prefix stay, so lookups miss until a folder is parsed again.
void Localization::Clear() { S().localString.clear(); }
const std::string& Localization::prefix() { return S()._prefix; }

core::PluralRule Localization::pluralRule() {
    // The match is exact: a prefix other than "ru" or "fr", even a longer one such as "ru-RU",
    // gets the English rule.
    if (S()._prefix == "ru") return RussianPlural;
    if (S()._prefix == "fr") return FrenchPlural;
    return core::EnglishPlural;
}
Events::FEventHandler<LocalizationChanged>& Localization::onLocalizationChanged() { return S().onChanged; }

} // namespace Nimbra::Common
