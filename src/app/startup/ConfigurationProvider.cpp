/*
 * Loads the packaged settings text and turns it into a checked settings object, throwing
 * std::runtime_error when the asset is missing or its content does not fit. Parse makes all its
 * checks before it creates the object, so a caller never receives a half-filled one.
 */
#include "app/startup/ConfigurationProvider.h"

#include "core/json/JsonReader.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"

#include <fmt/format.h>
#include <stdexcept>

namespace app {

std::shared_ptr<ThirdPartyConfig> ThirdPartyConfig::Parse(std::string_view text, std::string_view asset) {
    core::JsonError error;
    const core::Json document = core::ParseJson(text, &error);
    if (error.Failed()) throw std::runtime_error(fmt::format("{}: {}", asset, error.Text()));
    if (!document.IsObject())
        throw std::runtime_error(fmt::format("{}: the settings are not an object", asset));
    const core::Json& key = document.Get("MediationAppKey");
    if (!key.IsString() || key.AsString().empty())
        throw std::runtime_error(
            fmt::format("{}: 'MediationAppKey' must be a text that is not empty", asset));
    const core::Json& address = document.Get("ConfigServerAddress");
    // The address is optional: null passes and leaves serverAddress_ empty, while a number, for
    // example, is refused. The key above has no such leeway.
    if (!address.IsNull() && !address.IsString())
        throw std::runtime_error(fmt::format("{}: 'ConfigServerAddress' must be a text", asset));
    auto config = std::make_shared<ThirdPartyConfig>();
    // Copied into strings of its own, since the parsed document ends with this function.
    config->appKey_ = std::string(key.AsString());
    if (address.IsString()) config->serverAddress_ = std::string(address.AsString());
    return config;
}

std::shared_ptr<IThirdPartyConfig> ConfigurtionProvider::GetThirdPartyConfig() {
    auto asset = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(kThirdPartyConfigPath);
    if (!asset)
        throw std::runtime_error(std::string("ThirdPartyConfig nor found '") + kThirdPartyConfigPath + "'");
    return ThirdPartyConfig::Parse(asset->Text(), kThirdPartyConfigPath);
}

} // namespace app
