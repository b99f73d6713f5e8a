/*
 * Turns a section's reminder record into the manager's notification, keeping the string keys
 * instead of finished texts, so each call looks the string up anew.
 */
#include "domain/progress/root/ProgressNotification.h"

#include "framework/localization/Localization.h"

namespace Tarvok::Progress {

using Nimbra::Common::Localization;

ProgressNotification::ProgressNotification(const Progress::PushNotification& record)
    : Nimbra::Notifications::PushNotification(record.type, record.delaySeconds, record.repeatable,
                                              record.important)
    , titleKey_(record.titleKey)
    , textKey_(record.textKey)
    , count_(record.count) {}

std::string ProgressNotification::title() const { return Localization::GetString(titleKey_); }

std::string ProgressNotification::text() const {
    // Zero, the record's default, means no number: the text is fetched unformatted, while a count
    // of 3 goes through the formatter.
    if (count_ != 0) return Localization::GetFormatetString(textKey_, count_);
    return Localization::GetString(textKey_);
}

} // namespace Tarvok::Progress
