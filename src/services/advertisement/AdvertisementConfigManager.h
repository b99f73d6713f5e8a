#pragma once
// The advert configuration of the run. Its sources are read one after another at
// start-up; a document applies only when its version is above every version applied
// before, so the newest wins. The packaged source completes at once, so a valid
// packaged document is in force when Init returns.
#include "services/advertisement/IAdvertisementConfigProvider.h"
#include "services/advertisement/JSONConfigProvider.h"
#include "services/advertisement/LocaleZoneProvider.h"

#include <memory>
#include <optional>
#include <vector>

namespace Nimbra::Advertisement {

class AdvertisementConfigManager : public IAdvertisementConfigProvider {
public:
    static constexpr const char* kResourcePath = "config/adsConfig";
    static constexpr const char* kCacheFileName = "cashedAdsConfig.json";
    static constexpr const char* kRemotePath = "/config/tarvok.ads.v1.json";

    // Builds the manager, starts reading the sources and publishes it. Called once.
    static AdvertisementConfigManager& Init(std::unique_ptr<IZoneProvider> zoneProvider,
                                            std::vector<core::Ref<JSONConfigProvider>> sources);
    // The game's three sources; an empty server address leaves the remote one idle.
    static std::vector<core::Ref<JSONConfigProvider>> DefaultSources(const std::string& serverAddress);
    // Throws "Manager is not configured" before Init.
    static AdvertisementConfigManager& Instance();
    static bool HasInstance();

    AdvertisementConfigManager(std::unique_ptr<IZoneProvider> zoneProvider,
                               std::vector<core::Ref<JSONConfigProvider>> sources);

    RewardedPlacementConfig GetRewardPlacement(std::string_view placementId) const override;
    InterstatialPlacementConfig GetInterstatialPlacement(std::string_view placementId) const override;
    int GetRewardDelay() const override { return _rewardDelay; }
    Events::FEventHandler<>& OnConfigurationChanged() override { return onConfigurationChanged_; }

    int MaxVersion() const { return _maxVersion; }
    // True once every source has answered.
    bool Loaded() const { return next_ >= _sources.size(); }

private:
    void LoadNext();
    void SourceDone(size_t index, int version);
    void ApplayConfiguration(const core::Json& document);

    std::vector<core::Ref<JSONConfigProvider>> _sources;
    std::unique_ptr<IZoneProvider> _zoneProvider;
    int _maxVersion = 0;
    InterstatialPlacementConfig _defautInterstatial;
    RewardedPlacementConfig _defautReward;
    std::vector<InterstatialPlacementConfig> _interPlacements;
    std::vector<RewardedPlacementConfig> _rewardPlacements;
    int _rewardDelay = 0;
    Events::FEventHandler<> onConfigurationChanged_;
    size_t next_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Nimbra::Advertisement
