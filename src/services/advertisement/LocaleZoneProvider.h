#pragma once
// Picks the configuration tier for the device's locale: the first filter whose text
// holds the locale code names the tier, else "defaultTier"; a name no tier carries
// falls back to the first tier.
#include "core/json/Json.h"

#include <string>
#include <string_view>

namespace Nimbra::Advertisement {

class IZoneProvider {
public:
    virtual ~IZoneProvider() = default;
    // The active tier object of a whole document; null when it has no tiers.
    virtual core::Json GetActiveZone(const core::Json& config) const = 0;
};

class LocaleZoneProvider : public IZoneProvider {
public:
    // Reads the system locale once.
    LocaleZoneProvider();
    explicit LocaleZoneProvider(std::string localeCode)
        : _currentLabguageCode(std::move(localeCode)) {}

    core::Json GetActiveZone(const core::Json& config) const override;
    std::string GetTierName(const core::Json& config) const;
    // Whether a filter's text holds the locale code, case-sensitively.
    bool IsMatch(std::string_view filter) const;
    // The system's locale as language_country in lower case; "en_en" when it cannot
    // be read.
    static std::string TryGetSystemLanguage();
    const std::string& LocaleCode() const { return _currentLabguageCode; }

private:
    std::string _currentLabguageCode;
};

} // namespace Nimbra::Advertisement
