/*
 * Drives the notification manager through focus changes and reads back what reached the local
 * schedule. The fixture gives the manager the schedule and answers its requests with the
 * candidates a test has set. Losing focus fills the schedule and its JSON file, and gaining focus
 * empties both. A test therefore sets its candidates first, blurs, inspects and focuses again.
 */
#include "framework/json/JsonFacade.h"
#include "services/ServicesFixture.h"
#include "services/notifications/LocalNotificationSchedule.h"

using namespace Nimbra;
using namespace Nimbra::Notifications;

namespace {

class Note : public PushNotification {
public:
    Note(std::string type, int32_t delay, bool repeatable, bool important)
        : PushNotification(std::move(type), delay, repeatable, important) {}
    std::string title() const override { return "Title " + type; }
    std::string text() const override { return texts; }
    // Open to change after construction, so a test can tell when the manager reads the text.
    std::string texts = "before";
};

class NotificationsTest : public services_test::ServicesFixture {
protected:
    LocalNotificationSchedule* schedule = nullptr;
    std::vector<core::Ref<PushNotification>> candidates;

    void SetUp() override {
        ServicesFixture::SetUp();
        auto platform =
            std::make_unique<LocalNotificationSchedule>(root / "data" / LocalNotificationSchedule::kFileName);
        // Taken before the move below gives ownership to the manager; the pointer stays good only
        // while the manager keeps the schedule.
        schedule = platform.get();
        // Reads candidates when the request is raised, so a test may fill the list after SetUp.
        NotificationManager::onNotifictionRequest() += [this](NotificationRequest& request) {
            for (auto& c : candidates)
                request.Add(c);
        };
        // The last argument answers 0 whatever it is given, which keeps the selection the same on
        // each run.
        NotificationManager::Prepare(NotificationManager::DefaultPools(), std::move(platform),
                                     [](size_t) { return size_t{0}; });
    }
    // Raises the same event the application does, so the manager runs its own focus handler.
    static void Focus(bool focus) {
        ApplicationFocusChanged e(focus);
        FApplication::onFocusChanged().Invoke(e);
    }
    // Turns the stored fire times back into delays from now. Exact comparison holds only while the
    // clock stands still, to the second, between scheduling and this call.
    std::vector<int64_t> Delays() const {
        std::vector<int64_t> delays;
        const int64_t now = Common::Clocks::UtcMilliseconds() / 1000;
        for (const auto& n : schedule->Scheduled())
            delays.push_back(n.fireUtcSeconds - now);
        return delays;
    }
};

TEST_F(NotificationsTest, BlurSchedulesTheSelectionAndFocusCancelsIt) {
    auto fuel = core::Make<Note>("unlim.fuel.restored", 600, true, true);
    candidates = {fuel};
    fuel->texts = "read at scheduling";
    Focus(false);
    // One repeatable note gives seven entries: its own delay of 600 s, then whole days from 1 x
    // 86400 to 6 x 86400 = 518400. The repeats count from the moment of blur and not from the
    // first firing.
    EXPECT_EQ(Delays(), (std::vector<int64_t>{600, 86400, 172800, 259200, 345600, 432000, 518400}));
    ASSERT_EQ(schedule->Scheduled().size(), 7u);
    EXPECT_EQ(schedule->Scheduled()[0].text, "read at scheduling");
    EXPECT_EQ(schedule->Scheduled()[0].channel, "mainChanel");
    EXPECT_EQ(schedule->Scheduled()[0].intentData, "unlim.fuel.restored");
    const core::Json stored = DataProcess::Json::Parse(ReadText(root / "data/notifications.json"));
    EXPECT_EQ(stored.Size(), 7u) << "the schedule is kept in the data folder";
    // Blurring again without a focus between must not add the seven entries a second time.
    Focus(false);
    EXPECT_EQ(schedule->Scheduled().size(), 7u) << "a second blur does nothing";
    Focus(true);
    EXPECT_TRUE(schedule->Scheduled().empty());
    EXPECT_EQ(DataProcess::Json::Parse(ReadText(root / "data/notifications.json")).Size(), 0u);
}

TEST_F(NotificationsTest, PoolsHonourCapacityAndImportance) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, bool>> notes; // delay, important
        size_t scheduled;
    };
    // Capacity limits ordinary notes that fall at the same time, while important ones pass it.
    // Importance does not save a delay out of range: -5 lies in the past, and 5184000 s is 60
    // days.
    const Case cases[] = {
        {"three ordinary at 100 s share one place", {{100, false}, {100, false}, {100, false}}, 1},
        {"important ones pass the capacity", {{100, true}, {100, true}}, 2},
        {"delay 0 fires at once", {{0, false}}, 1},
        {"negative or too far are dropped", {{-5, true}, {5184000, true}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        candidates.clear();
        for (auto [delay, important] : c.notes)
            candidates.push_back(core::Make<Note>("t", delay, false, important));
        Focus(false);
        EXPECT_EQ(schedule->Scheduled().size(), c.scheduled);
        // Cancels this case's entries, so the next case counts only its own.
        Focus(true);
    }
}

TEST_F(NotificationsTest, OpeningIntentIsAnnouncedOnceAfterFocus) {
    std::vector<std::string> opened;
    NotificationManager::onPushNotificationOpened() +=
        [&](NotificationOpened& e) { opened.push_back(e.intentData); };
    Focus(false);
    schedule->SetOpeningIntent("crates.ads.ready");
    Focus(true);
    // Focus alone does not announce the intent; it arrives with the next frame.
    EXPECT_TRUE(opened.empty());
    Frame();
    EXPECT_EQ(opened, (std::vector<std::string>{"crates.ads.ready"}));
    // A second round with no new intent shows that the first one was cleared when it was handed
    // over.
    Focus(false);
    Focus(true);
    Frame();
    EXPECT_EQ(opened.size(), 1u) << "the intent is handed over once";
}

// Runs without the fixture, whose SetUp would already have prepared the manager with pools.
TEST(NotificationPrepareTest, NoPoolsIsAnError) {
    try {
        NotificationManager::Prepare({}, std::make_unique<LocalNotificationSchedule>("/nonexistent/x.json"),
                                     {});
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "notification pools is not configured");
    }
}

} // namespace
