/*
 * Chooses one tier object from an advert document by comparing the locale code, fixed at
 * construction, with the document's filters. GetActiveZone asks GetTierName for a name and then
 * looks that name up among the tiers.
 */
#include "services/advertisement/LocaleZoneProvider.h"

#include "core/Log.h"
#include "engine/device/Locale.h"
#include "framework/json/DictionaryExtension.h"

namespace Nimbra::Advertisement {

using DataProcess::DictionaryExtension;

namespace {

const char* TrueFalse(bool value) { return value ? "true" : "false"; }

} // namespace

std::string LocaleZoneProvider::TryGetSystemLanguage() {
    core::Log::Message("### get android local");
    std::string code;
    bool classReady = true;
    try {
        code = engine::SystemLocale();
    } catch (const std::exception&) {
        classReady = false;
        code.clear();
    }
    core::Log::Message("  --  class ready {}", TrueFalse(classReady));
    core::Log::Message("  --  default ready {}", TrueFalse(!code.empty()));
    // Reached both when the read threw and when it gave an empty text. An empty code must not go
    // on, as IsMatch would find it in any filter.
    if (code.empty()) code = engine::kFallbackLocale;
    core::Log::Message(" -- local {}", code);
    return code;
}

bool LocaleZoneProvider::IsMatch(std::string_view filter) const {
    return filter.find(_currentLabguageCode) != std::string_view::npos;
}

LocaleZoneProvider::LocaleZoneProvider()
    : _currentLabguageCode(TryGetSystemLanguage()) {}

std::string LocaleZoneProvider::GetTierName(const core::Json& config) const {
    const core::Json filters = config.Get("tierFilters");
    if (filters.IsArray()) {
        for (const core::Json& filter : filters.Items()) {
            if (!filter.IsObject()) continue;
            const std::string text = DictionaryExtension::GetString(filter, "tierFilter");
            // The whole filter text is the tier's name, not just the matching code: with
            // "en_us,en_gb" and the code "en_gb", the tier must be named "en_us,en_gb". The first
            // match wins, so the order of filters matters.
            if (IsMatch(text)) return text;
        }
    }
    return DictionaryExtension::GetString(config, "defaultTier");
}

core::Json LocaleZoneProvider::GetActiveZone(const core::Json& config) const {
    const core::Json tiers = config.Get("tiers");
    if (!tiers.IsArray() || tiers.Empty()) return {};
    const std::string name = GetTierName(config);
    // Names are compared exactly, and the first of two equal names is taken.
    for (const core::Json& tier : tiers.Items())
        if (tier.IsObject() && DictionaryExtension::GetString(tier, "name") == name) return tier;
    return tiers.At(0);
}

} // namespace Nimbra::Advertisement
