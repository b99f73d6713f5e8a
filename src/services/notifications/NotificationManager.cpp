/*
 * Drives local notifications from focus changes, with a single static state holding the manager,
 * the pools and the event handlers. On blur, listeners fill a request, each pool filters the
 * candidates, and the bindings it selects go to the platform with a wall-clock time. On focus the
 * platform's schedule is cancelled and a pending opening intent is passed to listeners. Prepare
 * has to run first: until then focus changes do nothing and Instance throws.
 */
#include "services/notifications/NotificationManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/events/EvensExtention.h"

#include <stdexcept>

namespace Nimbra::Notifications {

namespace {

struct State {
    std::unique_ptr<NotificationManager> instance;
    std::vector<NotificationsPool> s_Pools;
    NotificationsPool::RandomIndex random;
    bool focused = false;
    Events::FEventHandler<NotificationRequest> onRequest;
    Events::FEventHandler<NotificationOpened> onOpened;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] { S() = State(); });

} // namespace

std::vector<NotificationsPool> NotificationManager::DefaultPools() {
    struct Range {
        int32_t min, max;
        int capacity;
    };
    // The ranges are in seconds and adjoin, so a delay falls into at most one pool: 86400 goes to
    // the fifth, not the fourth. A delay below 0, or of 5184000 and more, fits none and is
    // dropped. The capacities add up to 12.
    const Range ranges[] = {{0, 1800, 1},      {1800, 10800, 1},   {10800, 43200, 1},
                            {43200, 86400, 2}, {86400, 259200, 3}, {259200, 5184000, 4}};
    std::vector<NotificationsPool> pools;
    for (const Range& r : ranges)
        pools.emplace_back(std::make_shared<TimeRangeFilter>(r.min, r.max), r.capacity);
    return pools;
}

void NotificationManager::Prepare(std::vector<NotificationsPool> pools,
                                  std::unique_ptr<INotificationPlatform> platform,
                                  NotificationsPool::RandomIndex random) {
    State& s = S();
    // A later call returns here and its pools, platform and random source are discarded.
    if (s.instance) return;
    // This throws on an empty list before the instance exists, so Prepared stays false and a later
    // Prepare can still succeed.
    PrepairePools(std::move(pools));
    s.random = std::move(random);
    PrepaireInstance(std::move(platform));
    FApplication::onFocusChanged() += Events::Delegate<ApplicationFocusChanged&>(
        &s, [](ApplicationFocusChanged& e) { FocusChanged(e.FocusState); });
    // The game is taken to be in focus at this point, so the first blur counts as a change and
    // sends the request.
    OnFocus();
}

void NotificationManager::PrepairePools(std::vector<NotificationsPool> pools) {
    if (pools.empty()) throw std::runtime_error("notification pools is not configured");
    S().s_Pools = std::move(pools);
}

void NotificationManager::PrepaireInstance(std::unique_ptr<INotificationPlatform> platform) {
    S().instance = std::make_unique<NotificationManager>(std::move(platform));
}

bool NotificationManager::Prepared() { return S().instance != nullptr; }

NotificationManager& NotificationManager::Instance() {
    if (!S().instance) throw std::runtime_error("notifications are not prepared");
    return *S().instance;
}

Events::FEventHandler<NotificationRequest>& NotificationManager::onNotifictionRequest() {
    return S().onRequest;
}
Events::FEventHandler<NotificationOpened>& NotificationManager::onPushNotificationOpened() {
    return S().onOpened;
}

NotificationManager::NotificationManager(std::unique_ptr<INotificationPlatform> platform)
    : platform_(std::move(platform)) {
    // A platform that throws here is logged and the manager is still created, so the game runs on
    // without a registered channel.
    try {
        platform_->CancelAll();
        platform_->RegisterChannel(CHANEL_ID, CHANEL_NAME, "Generic notifications", 4);
    } catch (const std::exception& e) {
        core::Log::Error("Push exception init {}  {}", e.what(), core::StackText(1));
    }
}

void NotificationManager::FocusChanged(bool focus) {
    if (focus)
        OnFocus();
    else
        OnBlur();
}

void NotificationManager::OnFocus() {
    State& s = S();
    // The flag lets repeated focus events through once, so the schedule is not cancelled again
    // while the game stays in focus.
    if (s.focused || !s.instance) return;
    s.focused = true;
    s.instance->Focused();
}

void NotificationManager::OnBlur() {
    State& s = S();
    if (!s.focused || !s.instance) return;
    s.focused = false;
    s.instance->Blured();
    SendNotificationsRequest();
}

void NotificationManager::SendNotificationsRequest() {
    State& s = S();
    // Without listeners nothing is collected, and the pools keep what they held.
    if (s.onRequest.Empty()) return;
    NotificationRequest request(*s.instance);
    Events::EvensExtention::Execute(s.onRequest, request);
    // A selection leaves the unchosen bindings in its pool; uncleared, they would compete again on
    // the next blur with outdated candidates.
    for (NotificationsPool& pool : s.s_Pools)
        pool.Clear();
    for (const auto& candidate : request.notifications())
        for (NotificationsPool& pool : s.s_Pools)
            pool.Check(candidate);
    // Selection starts after every candidate has been offered to every pool, so the order in which
    // listeners add them gives no advantage in the random draw.
    for (NotificationsPool& pool : s.s_Pools)
        for (const NotificationBinding& binding : pool.GetRandom(s.random))
            s.instance->SheduleNotification(*binding.Notification, binding.FireTime);
}

void NotificationManager::SheduleNotification(const PushNotification& notification, int32_t fireTime) {
    try {
        // Delays count from this moment: at 1000000 ms a delay of 3600 gives second 4600. The type
        // travels as the intent data and comes back when the notification opens the game.
        const int64_t fireUtc = Common::Clocks::UtcMilliseconds() / 1000 + fireTime;
        platform_->Send(CHANEL_ID, notification.title(), notification.text(), notification.smallIcon(),
                        notification.largeIcon(), fireUtc, notification.type);
    } catch (const std::exception& e) {
        core::Log::Error("Push exception send {}  {}", e.what(), core::StackText(1));
    }
}

void NotificationManager::Focused() {
    platform_->CancelAll();
    std::optional<std::string> intent = platform_->TakeOpeningIntent();
    if (!intent) return;
    // The announcement is queued instead of run during the focus change, and the lambda holds its
    // own copy of the text because the local optional ends with this method.
    FApplication::AfterUpdate().Add([intent = *intent] { PushNotificationOpened(intent); },
                                    "AndroidNotificationManager.Focused");
}

void NotificationManager::PushNotificationOpened(const std::string& intentData) {
    State& s = S();
    // The intent has already been taken from the platform, so with no listener at this time it is
    // lost.
    if (s.onOpened.Empty()) return;
    NotificationOpened opened(intentData);
    Events::EvensExtention::Execute(s.onOpened, opened);
}

} // namespace Nimbra::Notifications
