#pragma once
// The crate reminders: an advert crate about to be ready or waiting, and bought
// crates left unopened. Each fills the record the notification manager schedules.
#include "domain/progress/root/NotificationRequest.h"

namespace Tarvok::Progress {

struct AdsCrateReady : PushNotification {
    explicit AdsCrateReady(int delay)
        : PushNotification{"crates.ads.ready",           delay, false, true, "push.crates.ads.ready.title",
                           "push.crates.ads.ready.text", 0} {}
};

struct AdsCrateWaiting : PushNotification {
    explicit AdsCrateWaiting(int delay)
        : PushNotification{
              "crates.ads.waiting",           delay, true, false, "push.crates.ads.waiting.title",
              "push.crates.ads.waiting.text", 0} {}
};

struct CratesHaveSome : PushNotification {
    explicit CratesHaveSome(int delay)
        : PushNotification{"crates.havesome",           delay, true, false, "push.crates.havesome.title",
                           "push.crates.havesome.text", 0} {}
};

// Its text is formatted with the stack size.
struct CratesUnopennedStack : PushNotification {
    CratesUnopennedStack(int delay, int stackSize)
        : PushNotification{
              "crates.stack.unopenned",           delay,    true, true, "push.crates.stack.unopenned.title",
              "push.crates.stack.unopenned.text", stackSize} {}
};

} // namespace Tarvok::Progress
