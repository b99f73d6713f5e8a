#pragma once
// The local notifications the sections want scheduled when the game loses focus:
// a type, a delay and the string keys of the title and text.
#include <string>
#include <vector>

namespace Tarvok::Progress {

struct PushNotification {
    std::string type;
    int delaySeconds = 0;
    bool repeatable = false;
    bool important = false;
    std::string titleKey;
    std::string textKey;
    // The number the text is formatted with, for the medal reminders.
    int count = 0;
};

class NotificationRequest {
public:
    void Add(PushNotification notification) { notifications_.push_back(std::move(notification)); }
    const std::vector<PushNotification>& Notifications() const { return notifications_; }

private:
    std::vector<PushNotification> notifications_;
};

} // namespace Tarvok::Progress
