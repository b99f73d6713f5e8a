#pragma once
// The outside-service settings that ship with the game: the ad-mediation service's
// application key and the address of the advert configuration server (empty: the
// packaged and cached configurations are all there is).
#include <memory>
#include <string>
#include <string_view>

namespace app {

class IThirdPartyConfig {
public:
    virtual ~IThirdPartyConfig() = default;
    virtual const std::string& MediationAppKey() const = 0;
    virtual const std::string& ConfigServerAddress() const = 0;
};

class IConfigurationProvider {
public:
    virtual ~IConfigurationProvider() = default;
    virtual std::shared_ptr<IThirdPartyConfig> GetThirdPartyConfig() = 0;
};

// The packaged settings asset: {"MediationAppKey": "...", "ConfigServerAddress": "..."}.
class ThirdPartyConfig : public IThirdPartyConfig {
public:
    // Throws std::runtime_error naming the asset for a text that is not such an object.
    static std::shared_ptr<ThirdPartyConfig> Parse(std::string_view text, std::string_view asset);
    const std::string& MediationAppKey() const override { return appKey_; }
    const std::string& ConfigServerAddress() const override { return serverAddress_; }

private:
    std::string appKey_;
    std::string serverAddress_;
};

// Reads the settings asset from the packaged resources.
class ConfigurtionProvider : public IConfigurationProvider {
public:
    static constexpr const char* kThirdPartyConfigPath = "config/ThirdParty/Android_rf";
    // Throws "ThirdPartyConfig nor found '<path>'" when the asset is missing.
    std::shared_ptr<IThirdPartyConfig> GetThirdPartyConfig() override;
};

} // namespace app
