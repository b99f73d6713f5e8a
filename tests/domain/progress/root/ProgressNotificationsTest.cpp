/*
 * Follows a reminder from the profile to the local schedule. The shipped English strings are
 * merged, the notification manager is given a schedule kept in the test folder, and a loaded
 * profile spends fuel. Raising the focus event then makes the manager collect and schedule the
 * reminders, whose texts are compared.
 */
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "services/notifications/LocalNotificationSchedule.h"
#include "services/notifications/NotificationManager.h"

#include <fstream>

using namespace Tarvok::Progress;
using namespace Nimbra::Notifications;
using progress_tests::ProgressFixture;

namespace {

using ProgressNotificationsTest = ProgressFixture;

// The profile answers the notification manager when the game loses focus, with texts
// from the string tables.
TEST_F(ProgressNotificationsTest, LosingFocusSchedulesTheProfilesRemindersInThePlayersLanguage) {
    // The shipped English table must cover every reminder the profile can ask for.
    const std::filesystem::path strings =
        std::filesystem::path(TARVOK_SOURCE_DIR) / "content/local/en/strings/notifications.json";
    // A file that cannot be opened reads as an empty text, which the assertion below catches.
    std::ifstream in(strings);
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(table.empty()) << strings;
    Nimbra::Common::Localization::MergeLocal(table, strings.string());
    auto platform =
        std::make_unique<LocalNotificationSchedule>(folder / LocalNotificationSchedule::kFileName);
    // Taken before the pointer is moved away: the move hands over ownership but leaves the object
    // where it is, so the reference still leads to it.
    LocalNotificationSchedule& schedule = *platform;
    // The picker answers 0 every time, which keeps the choice of texts the same on each run.
    NotificationManager::Prepare(NotificationManager::DefaultPools(), std::move(platform),
                                 [](size_t) { return size_t{0}; });
    Load();
    Tick();
    // The tick before has filled the tank; taking one unit gives the fuel reminder something to
    // wait for.
    ASSERT_TRUE(profile->Consumables().Fuel().TrySpendFuel(1));

    Nimbra::ApplicationFocusChanged blur(false);
    Nimbra::FApplication::onFocusChanged().Invoke(blur);

    ASSERT_FALSE(schedule.Scheduled().empty());
    const ScheduledNotification& first = schedule.Scheduled().front();
    EXPECT_EQ(first.intentData, "unlim.fuel.restored");
    EXPECT_EQ(first.title, "Tank full");
    EXPECT_EQ(first.text, "Your jet is fuelled and cleared for take-off.");
    for (const ScheduledNotification& each : schedule.Scheduled())
        EXPECT_FALSE(each.title.empty() || each.text.empty()) << each.intentData;
}

} // namespace
