/*
 * Builds the list of fire delays with the requested one first, the entry ImportantFilter picks.
 */
#include "services/notifications/PushNotification.h"

namespace Nimbra::Notifications {

PushNotification::PushNotification(std::string type_, int32_t fireDelay, bool repeatable, bool isImportant)
    : type(std::move(type_))
    , IsImportant(isImportant) {
    FireDelays.push_back(fireDelay);
    // A delay of 3600 gives 3600, 86400, 172800 and so on up to 604800, eight entries in all.
    if (repeatable)
        for (int32_t day = 1; day <= 7; ++day)
            FireDelays.push_back(day * DURATION_DAY);
}

} // namespace Nimbra::Notifications
