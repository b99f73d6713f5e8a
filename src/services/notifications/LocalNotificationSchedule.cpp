/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file, so each cancel or
 * send ends in Store. Channels and the opening intent stay in memory. A channel has to be
 * registered before anything is sent on it.
 */
#include "services/notifications/LocalNotificationSchedule.h"

#include "core/Log.h"
#include "engine/device/DataFolder.h"
#include "framework/json/JsonFacade.h"
#include "services/advertisement/JSONConfigProvider.h"

namespace Nimbra::Notifications {

LocalNotificationSchedule::LocalNotificationSchedule(std::filesystem::path file)
    : file_(std::move(file)) {}

// Registered channels survive this, so sending can go on after a cancel without registering again.
void LocalNotificationSchedule::CancelAll() {
    scheduled_.clear();
    Store();
}

// A repeated id is ignored, which makes registering idempotent; the name, description and
// importance are not kept.
void LocalNotificationSchedule::RegisterChannel(const std::string& id, const std::string&, const std::string&,
                                                int) {
    for (const std::string& channel : channels_)
        if (channel == id) return;
    channels_.push_back(id);
}

void LocalNotificationSchedule::Send(const std::string& channel, const std::string& title,
                                     const std::string& text, const std::string& smallIcon,
                                     const std::string& largeIcon, int64_t fireUtcSeconds,
                                     const std::string& intentData) {
    bool known = false;
    for (const std::string& c : channels_)
        known = known || c == channel;
    // The check comes before the push, so a refused notification changes neither the list nor the
    // file.
    if (!known) throw std::runtime_error("unknown channel " + channel);
    scheduled_.push_back({channel, title, text, smallIcon, largeIcon, intentData, fireUtcSeconds});
    Store();
}

std::optional<std::string> LocalNotificationSchedule::TakeOpeningIntent() {
    std::optional<std::string> intent = std::move(openingIntent_);
    // Moving from an optional leaves it engaged with a moved-from string, so without this reset
    // the next call would return an intent again.
    openingIntent_.reset();
    return intent;
}

void LocalNotificationSchedule::Store() const {
    // Another copy of the game writes this folder; this one adds nothing to its files.
    if (engine::DataFolderInUse()) return;
    // An empty schedule is written as an empty array, which is how a cancel reaches the file.
    core::Json list = core::Json::NewArray(scheduled_.size());
    for (const ScheduledNotification& n : scheduled_) {
        core::Json item = core::Json::NewObject();
        item.Set("channel", n.channel);
        item.Set("title", n.title);
        item.Set("text", n.text);
        item.Set("smallIcon", n.smallIcon);
        item.Set("largeIcon", n.largeIcon);
        item.Set("fireTime", n.fireUtcSeconds);
        item.Set("intent", n.intentData);
        list.Push(std::move(item));
    }
    // A full or read-only disk loses the schedule file only; the game goes on.
    if (!Advertisement::WriteFileAtomically(file_, DataProcess::Json::Encode(list, true)))
        core::Log::Warning("Notification schedule {} cannot be written", file_.string());
}

} // namespace Nimbra::Notifications
