#include "services/advertisement/LocaleZoneProvider.h"

#include "core/Log.h"
#include "engine/device/Locale.h"
#include "framework/json/DictionaryExtension.h"

namespace Nimbra::Advertisement {

using DataProcess::DictionaryExtension;

namespace {

std::string ReadSystemLocale() {
    core::Log::Message("### get system locale");
    std::string code;
    try {
        code = engine::SystemLocale();
    } catch (const std::exception&) {
        code.clear();
    }
    if (code.empty()) code = engine::kFallbackLocale;
    core::Log::Message(" -- local {}", code);
    return code;
}

} // namespace

LocaleZoneProvider::LocaleZoneProvider()
    : _currentLabguageCode(ReadSystemLocale()) {}

std::string LocaleZoneProvider::GetTierName(const core::Json& config) const {
    const core::Json filters = config.Get("tierFilters");
    if (filters.IsArray()) {
        for (const core::Json& filter : filters.Items()) {
            if (!filter.IsObject()) continue;
            const std::string text = DictionaryExtension::GetString(filter, "tierFilter");
            if (text.find(_currentLabguageCode) != std::string::npos) return text;
        }
    }
    return DictionaryExtension::GetString(config, "defaultTier");
}

core::Json LocaleZoneProvider::GetActiveZone(const core::Json& config) const {
    const core::Json tiers = config.Get("tiers");
    if (!tiers.IsArray() || tiers.Empty()) return {};
    const std::string name = GetTierName(config);
    for (const core::Json& tier : tiers.Items())
        if (tier.IsObject() && DictionaryExtension::GetString(tier, "name") == name) return tier;
    return tiers.At(0);
}

} // namespace Nimbra::Advertisement
