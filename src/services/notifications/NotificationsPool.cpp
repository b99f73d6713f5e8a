/*
 * Collects the bindings its filter yields and then hands out a selection. Chosen bindings are
 * moved out of the pool, so a second GetRandom without a Clear draws from the remainder.
 */
#include "services/notifications/NotificationsPool.h"

#include <algorithm>

namespace Nimbra::Notifications {

void NotificationsPool::Check(const core::Ref<PushNotification>& notification) {
    for (NotificationBinding& binding : Filter->Check(notification))
        _notifications.push_back(std::move(binding));
}

std::vector<NotificationBinding> NotificationsPool::GetRandom(const RandomIndex& random) {
    std::vector<NotificationBinding> selection;
    // Important ones go first because AddRandom fills just the room they leave: with a capacity of
    // 3 and two important notifications, one random binding is added.
    AddImportant(selection);
    AddRandom(selection, random);
    return selection;
}

void NotificationsPool::AddImportant(std::vector<NotificationBinding>& selection) {
    // Only the first binding of each important notification is taken, even beyond
    // the capacity; its later ones compete with the rest.
    std::vector<const PushNotification*> taken;
    // The index stays put after an erase, since the next binding has moved into that place.
    for (size_t i = 0; i < _notifications.size();) {
        const PushNotification* n = _notifications[i].Notification.Get();
        if (n->IsImportant && std::find(taken.begin(), taken.end(), n) == taken.end()) {
            taken.push_back(n);
            selection.push_back(std::move(_notifications[i]));
            _notifications.erase(_notifications.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void NotificationsPool::AddRandom(std::vector<NotificationBinding>& selection, const RandomIndex& random) {
    while (static_cast<int>(selection.size()) < _maxCount && !_notifications.empty()) {
        // The clamp keeps an index equal to or above the count inside the vector; the loop
        // condition ensures the size is not zero here.
        const size_t index = std::min(random(_notifications.size()), _notifications.size() - 1);
        selection.push_back(std::move(_notifications[index]));
        _notifications.erase(_notifications.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace Nimbra::Notifications
