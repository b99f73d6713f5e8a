#pragma once
// The candidates of one range of fire delays. Its selection takes every important
// notification once, even beyond the capacity, then random others up to it.
#include "services/notifications/NotificationFilters.h"

#include <functional>
#include <memory>

namespace Nimbra::Notifications {

class NotificationsPool {
public:
    // Picks an index in [0, count); the engine's random source in the game.
    using RandomIndex = std::function<size_t(size_t count)>;

    NotificationsPool(std::shared_ptr<INotificationFilter> filter, int maxCount)
        : Filter(std::move(filter))
        , _maxCount(maxCount) {}

    void Clear() { _notifications.clear(); }
    void Check(const core::Ref<PushNotification>& notification);
    std::vector<NotificationBinding> GetRandom(const RandomIndex& random);
    size_t Count() const { return _notifications.size(); }

    std::shared_ptr<INotificationFilter> Filter;

private:
    void AddImportant(std::vector<NotificationBinding>& selection);
    void AddRandom(std::vector<NotificationBinding>& selection, const RandomIndex& random);

    std::vector<NotificationBinding> _notifications;
    int _maxCount;
};

} // namespace Nimbra::Notifications
