#pragma once
// Local notifications: when the game loses focus the progress is asked for fresh
// candidates, which the pools sort by fire delay and thin out; when it gains focus
// everything scheduled is cancelled and the notification that opened the game, if
// any, is announced once.
#include "framework/events/FEvent.h"
#include "services/notifications/NotificationsPool.h"

#include <optional>

namespace Nimbra::Notifications {

class NotificationManager;

class NotificationRequest : public Events::FEvent {
public:
    explicit NotificationRequest(NotificationManager& owner)
        : FEvent("PushNotificationsRequest")
        , manager(owner) {}
    void Add(core::Ref<PushNotification> notification) { _pushList.push_back(std::move(notification)); }
    const std::vector<core::Ref<PushNotification>>& notifications() const { return _pushList; }

    NotificationManager& manager;

private:
    std::vector<core::Ref<PushNotification>> _pushList;
};

class NotificationOpened : public Events::FEvent {
public:
    explicit NotificationOpened(std::string intent)
        : FEvent("notificationOpened")
        , intentData(std::move(intent)) {}
    std::string intentData;
};

// The operating system's side: a channel, scheduling at a wall-clock time, cancelling.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description, int importance) = 0;
    virtual void Send(const std::string& channel, const std::string& title, const std::string& text,
                      const std::string& smallIcon, const std::string& largeIcon, int64_t fireUtcSeconds,
                      const std::string& intentData) = 0;
    // The intent of the notification that opened the game; handed over only once.
    virtual std::optional<std::string> TakeOpeningIntent() = 0;
};

class NotificationManager {
public:
    static constexpr const char* CHANEL_ID = "mainChanel";
    static constexpr const char* CHANEL_NAME = "Main Chanel";

    // Sets up once; later calls do nothing. Throws "notification pools is not configured"
    // for no pools.
    static void Prepare(std::vector<NotificationsPool> pools, std::unique_ptr<INotificationPlatform> platform,
                        NotificationsPool::RandomIndex random);
    // The six pools of the game, by fire delay.
    static std::vector<NotificationsPool> DefaultPools();
    static bool Prepared();
    static NotificationManager& Instance();

    static Events::FEventHandler<NotificationRequest>& onNotifictionRequest();
    static Events::FEventHandler<NotificationOpened>& onPushNotificationOpened();

    void SheduleNotification(const PushNotification& notification, int32_t fireTime);
    INotificationPlatform& Platform() { return *platform_; }

    explicit NotificationManager(std::unique_ptr<INotificationPlatform> platform);

private:
    static void PrepairePools(std::vector<NotificationsPool> pools);
    static void PrepaireInstance(std::unique_ptr<INotificationPlatform> platform);
    static void FocusChanged(bool focus);
    static void OnFocus();
    static void OnBlur();
    static void SendNotificationsRequest();
    static void PushNotificationOpened(const std::string& intentData);
    // What the platform does as the game gains and loses focus; nothing on losing it.
    void Focused();
    void Blured() {}

    std::unique_ptr<INotificationPlatform> platform_;
};

} // namespace Nimbra::Notifications
