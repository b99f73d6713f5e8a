#pragma once
// A running application with an advert configuration whose rest and reward delay a
// test sets, and the results of the rewarded adverts it starts.
#include "services/ServicesFixture.h"
#include "services/advertisement/IAdvertisementConfigProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"

#include <string>
#include <vector>

namespace services_test {

class TestAdvertConfig : public Nimbra::Advertisement::IAdvertisementConfigProvider {
public:
    Nimbra::Advertisement::RewardedPlacementConfig GetRewardPlacement(std::string_view) const override {
        return {};
    }
    Nimbra::Advertisement::InterstatialPlacementConfig
    GetInterstatialPlacement(std::string_view name) const override {
        Nimbra::Advertisement::InterstatialPlacementConfig c;
        c.Name = std::string(name);
        c.Enabled = true;
        c.ShowCooldown = cooldown;
        return c;
    }
    int GetRewardDelay() const override { return rewardDelay; }
    Nimbra::Events::FEventHandler<>& OnConfigurationChanged() override { return changed; }

    int cooldown = 0, rewardDelay = 0;
    Nimbra::Events::FEventHandler<> changed;
};

class AdvertsFixture : public ServicesFixture {
protected:
    TestAdvertConfig config;
    std::vector<Nimbra::Advertisement::VideoViewResult> results;

    // The advert system is built on the frame after start-up, as the game does.
    void SetUp() override {
        ServicesFixture::SetUp();
        Frame();
    }
    Nimbra::Advertisement::RewardedVideoProvider::ResultCallback Record() {
        return [this](Nimbra::Advertisement::VideoViewResult r) { results.push_back(r); };
    }
};

} // namespace services_test
