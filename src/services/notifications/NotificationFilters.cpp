/*
 * Turns the fire delays of one notification into bindings, each pairing the notification with one
 * delay; an empty result means it was turned down.
 */
#include "services/notifications/NotificationFilters.h"

namespace Nimbra::Notifications {

std::vector<NotificationBinding>
TimeRangeFilter::Check(const core::Ref<PushNotification>& notification) const {
    std::vector<NotificationBinding> out;
    // With a range of 1800 to 10800, a delay of 1800 passes and 10800 does not, so adjoining
    // ranges never share a delay.
    for (int32_t delay : notification->FireDelays)
        if (delay >= MinTime && delay < MaxTime) out.push_back({notification, delay});
    return out;
}

std::vector<NotificationBinding>
ImportantFilter::Check(const core::Ref<PushNotification>& notification) const {
    // Equal flags mean a mismatch: a plain filter (false) rejects an unimportant notification
    // (false).
    if (notification->IsImportant == _inverted || notification->FireDelays.empty()) return {};
    return {{notification, notification->FireDelays.front()}};
}

std::vector<NotificationBinding> FiltreTuple::Check(const core::Ref<PushNotification>& notification) const {
    // Each notification is passed on once, however many bindings the first filter yields.
    if (_first->Check(notification).empty()) return {};
    return _second->Check(notification);
}

} // namespace Nimbra::Notifications
