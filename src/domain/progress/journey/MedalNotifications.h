#pragma once
// The medal reminders: a level or a pilot path reward that a few more medals would
// reach. The text is formatted with the medals still missing.
#include "domain/progress/root/NotificationRequest.h"

namespace Tarvok::Progress {

struct GetMedalsForLevel : PushNotification {
    GetMedalsForLevel(int delay, int count)
        : PushNotification{"push.pilot.get.level",      delay, true, false, "push.pilot.get.level.title",
                           "push.pilot.get.level.text", count} {}
};

struct GetMedalsForReward : PushNotification {
    GetMedalsForReward(int delay, int count)
        : PushNotification{"push.pilot.get.reward",      delay, true, false, "push.pilot.get.reward.title",
                           "push.pilot.get.reward.text", count} {}
};

} // namespace Tarvok::Progress
