#pragma once
// Start-up step 4, the outside services: analytics, the advert configuration, the
// ad-mediation adapter over the advert service, and the local notifications with
// their six pools by delay.
#include "app/startup/ConfigurationProvider.h"
#include "app/startup/Initializer.h"

#include <memory>

namespace Nimbra::Notifications {
class NotificationOpened;
}

namespace app {

class ThirdParty_Initer : public AsyncIniter {
public:
    static constexpr int TIME_MINUTE = 60;
    static constexpr int TIME_HOUR = 3600;
    static constexpr int TIME_DAY = 86400;

    explicit ThirdParty_Initer(std::shared_ptr<IThirdPartyConfig> config)
        : _config(std::move(config)) {}
    void Start() override;
    const char* Name() const override { return "ThirdParty_Initer"; }
    const char* Task() const override { return "Starting the online services"; }
    // Adverts, analytics and notifications down leave a game that still plays.
    bool Essential() const override { return false; }

    // The notification that opened the game, for analytics.
    static void OnNotificationOpened(Nimbra::Notifications::NotificationOpened& evt);

private:
    void InitNotifications();

    std::shared_ptr<IThirdPartyConfig> _config;
};

} // namespace app
