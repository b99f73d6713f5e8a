#pragma once
// The notification side of this build: the schedule is kept as a JSON file in the
// data folder ("notifications.json"), rewritten whole on every change, so that a
// launcher or the next start can see what the game asked for.
#include "services/notifications/NotificationManager.h"

#include <filesystem>

namespace Nimbra::Notifications {

struct ScheduledNotification {
    std::string channel, title, text, smallIcon, largeIcon, intentData;
    int64_t fireUtcSeconds = 0;
};

class LocalNotificationSchedule : public INotificationPlatform {
public:
    static constexpr const char* kFileName = "notifications.json";

    explicit LocalNotificationSchedule(std::filesystem::path file);

    void CancelAll() override;
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    void Send(const std::string& channel, const std::string& title, const std::string& text,
              const std::string& smallIcon, const std::string& largeIcon, int64_t fireUtcSeconds,
              const std::string& intentData) override;
    std::optional<std::string> TakeOpeningIntent() override;

    // The game was opened from a notification of this type (for example by a launcher flag).
    void SetOpeningIntent(std::string intent) { openingIntent_ = std::move(intent); }
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
    const std::vector<std::string>& Channels() const { return channels_; }

private:
    void Store() const;

    std::filesystem::path file_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<std::string> channels_;
    std::optional<std::string> openingIntent_;
};

} // namespace Nimbra::Notifications
