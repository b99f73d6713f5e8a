/*
 * Brings up analytics, adverts and local notifications in one synchronous step, then starts the
 * next one. Start passes the settings from its configuration and the environment's StartupServices
 * to the framework's static managers. Adverts run over the supplied mediation service or, without
 * one, over local cards whose view is held at file level. Analytics and the notification schedule
 * both keep their files in the persistent data folder.
 */
#include "app/startup/ThirdPartyIniter.h"

#include "app/startup/StartupEnvironment.h"
#include "core/Statics.h"
#include "core/math/Random.h"
#include "framework/common/Utillities.h"
#include "framework/statistic/AnalyticsSdkConnector.h"
#include "framework/statistic/MetricsController.h"
#include "services/advertisement/AdvertCardView.h"
#include "services/advertisement/AdvertisementConfigManager.h"
#include "services/advertisement/LocalMediationService.h"
#include "services/advertisement/LocaleZoneProvider.h"
#include "services/advertisement/MediationAds.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/notifications/LocalNotificationSchedule.h"
#include "services/notifications/NotificationFilters.h"
#include "services/notifications/NotificationManager.h"

namespace app {

namespace {

using namespace Nimbra;

struct PoolRange {
    int32_t minSeconds, maxSeconds;
    int capacity;
};
// The ranges join end to end, each minimum being the maximum before it, so a changed bound must be
// changed in both rows. A delay of 20 hours falls in the fourth row, which has a capacity of 2;
// the capacities add up to 12.
constexpr PoolRange kPools[] = {
    {0, 30 * ThirdParty_Initer::TIME_MINUTE, 1},
    {30 * ThirdParty_Initer::TIME_MINUTE, 3 * ThirdParty_Initer::TIME_HOUR, 1},
    {3 * ThirdParty_Initer::TIME_HOUR, 12 * ThirdParty_Initer::TIME_HOUR, 1},
    {12 * ThirdParty_Initer::TIME_HOUR, ThirdParty_Initer::TIME_DAY, 2},
    {ThirdParty_Initer::TIME_DAY, 3 * ThirdParty_Initer::TIME_DAY, 3},
    {3 * ThirdParty_Initer::TIME_DAY, 60 * ThirdParty_Initer::TIME_DAY, 4},
};

// The card's picture outlives the service that shows it, and leaves it first at a reset.
std::unique_ptr<Advertisement::AdvertCardView> gCardView;
core::Weak<Advertisement::LocalMediationService> gCardService;
// The service holds a bare pointer to the view, so it is detached before the view is destroyed.
// The weak reference yields null when the service has already gone.
const core::ResetHook kReset([] {
    if (auto* service = gCardService.Get()) service->SetView(nullptr);
    gCardView.reset();
});

core::Ref<Advertisement::IMediationService> LocalCards() {
    auto service = core::Make<Advertisement::LocalMediationService>();
    if (!gCardView) gCardView = std::make_unique<Advertisement::AdvertCardView>();
    service->SetView(gCardView.get());
    gCardService = service.Get();
    return service;
}

} // namespace

void ThirdParty_Initer::Start() {
    const StartupServices& services = Owner->Services();
    const auto& folder = Common::PersistentData::Folder();
    Statistic::MetricsController::Init({std::make_shared<Statistic::AnalyticsSdkConnector>(
        std::make_shared<Statistic::AnalyticsFile>(folder))});

    // The configuration manager comes before the adverts, since its Instance is handed to
    // MediationAds::Create below.
    Advertisement::AdvertisementConfigManager::Init(
        std::make_unique<Advertisement::LocaleZoneProvider>(),
        Advertisement::AdvertisementConfigManager::DefaultSources(_config->ConfigServerAddress()));
    // An empty factory selects the local cards, so the card view is made only when they are used.
    core::Ref<Advertisement::IMediationService> service =
        services.makeMediationService ? services.makeMediationService() : LocalCards();
    Advertisement::MediationAds::Create(_config->MediationAppKey(), true,
                                        Advertisement::AdvertisementConfigManager::Instance(),
                                        std::move(service));
    InitNotifications();
    // Must stay last: this is a synchronous step, so the next one starts inside this call and
    // finds the services above already set up.
    Complite();
}

void ThirdParty_Initer::InitNotifications() {
    using namespace Nimbra::Notifications;
    // The handler is a static function, so the subscription does not depend on this step object
    // staying alive.
    NotificationManager::onPushNotificationOpened().Add(&ThirdParty_Initer::OnNotificationOpened);
    std::vector<NotificationsPool> pools;
    for (const PoolRange& range : kPools)
        pools.emplace_back(std::make_shared<TimeRangeFilter>(range.minSeconds, range.maxSeconds),
                           range.capacity);
    // Shared with the picking function below, which keeps the generator alive after this method
    // returns and carries its state from one pick to the next.
    auto random = std::make_shared<core::Random>(Owner->Services().notificationSeed);
    NotificationManager::Prepare(std::move(pools),
                                 std::make_unique<LocalNotificationSchedule>(
                                     Common::PersistentData::Folder() / LocalNotificationSchedule::kFileName),
                                 [random](size_t count) {
                                     // Gives an index from 0 to count - 1: a draw of 17 with a
                                     // count of 5 gives 2. A count of zero is answered first, as
                                     // the remainder would divide by zero.
                                     return count == 0 ? size_t{0}
                                                       : static_cast<size_t>(random->NextUInt() % count);
                                 });
}

void ThirdParty_Initer::OnNotificationOpened(Notifications::NotificationOpened& evt) {
    using Statistic::CustomEventParam;
    // A notification opened without intent data is logged as "unknown", so it still shows up in
    // the event.
    Statistic::MetricsController::LogCustomEvent(
        "PushOpened", CustomEventParam(evt.intentData.empty() ? "unknown" : evt.intentData,
                                       std::vector<CustomEventParam>{}));
}

} // namespace app
