#pragma once
// A local notification a part of the game asks for when the game loses focus. Its
// texts are read when it is scheduled. A repeatable one fires at its delay and then
// daily for a week from the moment of scheduling.
#include "core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbra::Notifications {

class PushNotification : public core::Object {
public:
    static constexpr int32_t DURATION_HOUR = 3600;
    static constexpr int32_t DURATION_DAY = 86400;

    PushNotification(std::string type, int32_t fireDelay, bool repeatable, bool isImportant);

    virtual std::string title() const = 0;
    virtual std::string text() const = 0;
    virtual std::string smallIcon() const { return {}; }
    virtual std::string largeIcon() const { return {}; }

    const std::string& GetIntentData() const { return type; }

    std::string type;
    bool IsImportant;
    std::vector<int32_t> FireDelays; // seconds from scheduling
};

struct NotificationBinding {
    core::Ref<PushNotification> Notification;
    int32_t FireTime = 0;
};

} // namespace Nimbra::Notifications
