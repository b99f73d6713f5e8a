#pragma once
// The advert offers' reminders: the redraw by advert has rested, and the daily
// redraw is due.
#include "domain/progress/root/NotificationRequest.h"

namespace Tarvok::Progress {

struct AdsOffersReady : PushNotification {
    explicit AdsOffersReady(int delay)
        : PushNotification{"push.offers.ads.ready",      delay, false, false, "push.offers.ads.ready.title",
                           "push.offers.ads.ready.text", 0} {}
};

struct AdsOffersReadyForUpdate : PushNotification {
    explicit AdsOffersReadyForUpdate(int delay)
        : PushNotification{"push.offers.ads.readyForUpdate",
                           delay,
                           false,
                           false,
                           "push.offers.ads.readyForUpdate.title",
                           "push.offers.ads.readyForUpdate.text",
                           0} {}
};

} // namespace Tarvok::Progress
