#pragma once
// The notification manager's form of a reminder the sections ask for: its title and
// text are looked up in the string tables when the manager schedules it, so they come
// in the language the player chose last.
#include "domain/progress/root/NotificationRequest.h"
#include "services/notifications/PushNotification.h"

namespace Tarvok::Progress {

class ProgressNotification : public Nimbra::Notifications::PushNotification {
public:
    explicit ProgressNotification(const Progress::PushNotification& record);

    std::string title() const override;
    // Texts that carry a count are formatted with it.
    std::string text() const override;

private:
    std::string titleKey_;
    std::string textKey_;
    int count_;
};

} // namespace Tarvok::Progress
