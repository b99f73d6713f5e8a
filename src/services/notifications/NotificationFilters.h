#pragma once
// Which fire delays of a notification a pool takes.
#include "services/notifications/PushNotification.h"

#include <memory>

namespace Nimbra::Notifications {

class INotificationFilter {
public:
    virtual ~INotificationFilter() = default;
    virtual std::vector<NotificationBinding> Check(const core::Ref<PushNotification>& notification) const = 0;
};

// Every delay d with MinTime <= d < MaxTime.
class TimeRangeFilter : public INotificationFilter {
public:
    TimeRangeFilter(int32_t min, int32_t max)
        : MinTime(min)
        , MaxTime(max) {}
    std::vector<NotificationBinding> Check(const core::Ref<PushNotification>& notification) const override;
    int32_t MinTime, MaxTime;
};

// The first delay of important notifications, or of unimportant ones when inverted.
class ImportantFilter : public INotificationFilter {
public:
    explicit ImportantFilter(bool inverted)
        : _inverted(inverted) {}
    std::vector<NotificationBinding> Check(const core::Ref<PushNotification>& notification) const override;

private:
    bool _inverted;
};

// What the second filter yields for a notification the first one lets through.
class FiltreTuple : public INotificationFilter {
public:
    FiltreTuple(std::shared_ptr<INotificationFilter> first, std::shared_ptr<INotificationFilter> second)
        : _first(std::move(first))
        , _second(std::move(second)) {}
    std::vector<NotificationBinding> Check(const core::Ref<PushNotification>& notification) const override;

private:
    std::shared_ptr<INotificationFilter> _first, _second;
};

} // namespace Nimbra::Notifications
