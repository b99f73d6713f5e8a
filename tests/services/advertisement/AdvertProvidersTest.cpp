/*
 * Runs the advert providers against two services: a fake whose reports a test fires by hand, and
 * the local one, which takes a recorded card through its count-down. In both cases a test asks a
 * provider to start an advert, lets the service report an outcome and then advances frames,
 * because callers hear of it on a later frame than the report. Time comes from the manual clock,
 * so rests, retries and waits of minutes pass quickly. The advert system is created once per test,
 * after its configuration is set, and a second creation throws.
 */
#include "framework/statistic/MetricsController.h"
#include "services/AdvertsFixture.h"
#include "services/advertisement/LocalMediationService.h"
#include "services/advertisement/MediationAds.h"
#include "support/LogGuard.h"

using namespace Nimbra;
using namespace Nimbra::Advertisement;

namespace {

// Records what the advert system asks of it and does nothing on its own: a show stays open until
// the test invokes a report. Rewarded and interstitial shows go into the same list, so its size
// counts both kinds.
class FakeService : public IMediationService {
public:
    void SetConsent(bool c) override { consent = c; }
    void Init(const std::string& key, const std::vector<std::string>& units) override {
        appKey = key;
        adUnits = units;
    }
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    void LoadRewardedVideo() override { ++rewardedLoads; }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo(const std::string& p) override { shown.push_back(p); }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& p) override { shown.push_back(p); }
    MediationReports& Reports() override { return reports; }

    MediationReports reports;
    // Both kinds are ready from the start, so a test that needs a refusal or a pass must clear the
    // flag first.
    bool consent = false, rewardedAvailable = true, interstitialReady = true;
    std::string appKey;
    std::vector<std::string> adUnits, shown;
    std::vector<bool> pauses;
    int rewardedLoads = 0, interstitialLoads = 0;
};

// Keeps its own reference to the fake so that tests can fire reports and read the records while
// the advert system uses the same object.
class AdvertProvidersTest : public services_test::AdvertsFixture {
protected:
    core::Ref<FakeService> service = core::Make<FakeService>();
    MediationAds* ads = nullptr;

    void SetUp() override {
        AdvertsFixture::SetUp();
        config.cooldown = 180;
        config.rewardDelay = 60;
        ads = &MediationAds::Create("key", true, config, service);
    }
    RewardedVideoProvider& Rewarded() { return ads->Rewarded(); }
    InterstatialVideoProvider& Inter() { return ads->Interstatial(); }
    // Whole seconds, the unit in which the rest and the suppression times are compared here.
    int32_t Now() { return FApplication::Time().LocalTime(); }
};

TEST_F(AdvertProvidersTest, ConstructionInitialisesTheServiceOnce) {
    EXPECT_TRUE(service->consent);
    EXPECT_EQ(service->appKey, "key");
    EXPECT_EQ(service->adUnits, (std::vector<std::string>{"rewardedvideo", "interstitial"}));
    EXPECT_EQ(&AdsProvider::active(), ads);
    try {
        MediationAds::Create("key", true, config, core::Make<FakeService>());
        // FAIL records the failure and returns from the test; it throws nothing, so the catch
        // below sees only the exception from Create.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Advirtisement system already inited");
    }
    EXPECT_EQ(&AdsProvider::active(), ads);
}

TEST_F(AdvertProvidersTest, RewardedOutcomesReachTheCallerOnALaterFrame) {
    struct Case {
        const char* name;
        // Runs right after the advert has started and stands for what the service reports,
        // including any time that passes between two reports.
        std::function<void()> reports;
        // Clock time to let pass before checking. A close without a reward is settled as skipped
        // only after a wait of about 5 s, in case the reward comes late, so that row needs 5.1;
        // its loop runs 11 frames of 0.5 s, 5.5 s in all.
        double secondsAfter;
        std::vector<VideoViewResult> expected;
        int completions;
    };
    auto& reports = service->reports;
    const Case cases[] = {
        {"reward before close",
         [&] {
             reports.rewardedRewarded.Invoke("FuelRestore");
             reports.rewardedClosed.Invoke();
         },
         10,
         {VideoViewResult::Complited},
         1},
        {"reward 2 s after close",
         [&] {
             reports.rewardedClosed.Invoke();
             Frame(2.0);
             reports.rewardedRewarded.Invoke("FuelRestore");
         },
         10,
         {VideoViewResult::Complited},
         1},
        {"no reward", [&] { reports.rewardedClosed.Invoke(); }, 5.1, {VideoViewResult::skiped}, 0},
        {"show failed", [&] { reports.rewardedShowFailed.Invoke(7); }, 1, {VideoViewResult::failed}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        int completions = 0;
        // Completion is announced here as well as through the caller's callback. The handler
        // refers to this row's counter, so it is cleared at the end of the row; otherwise it would
        // run in later rows on a variable that is gone.
        Rewarded().OnComplited += [&](const std::string& p) {
            EXPECT_EQ(p, "FuelRestore");
            ++completions;
        };
        ASSERT_TRUE(Rewarded().Start(Record(), "FuelRestore"));
        c.reports();
        EXPECT_TRUE(results.empty() || c.secondsAfter < 5) << "nothing is called inside the report";
        for (double t = 0; t < c.secondsAfter; t += 0.5)
            Frame(0.5);
        Frame();
        EXPECT_EQ(results, c.expected);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(Rewarded().Waiting());
        Rewarded().OnComplited.Clear();
    }
}

TEST_F(AdvertProvidersTest, ALateRewardStillCountsAndAnOldCloseTimerNeverSkipsTheNextAdvert) {
    int completions = 0;
    Rewarded().OnComplited += [&](const std::string&) { ++completions; };
    ASSERT_TRUE(Rewarded().Start(Record(), "A"));
    service->reports.rewardedClosed.Invoke();
    Frame(1);
    std::vector<VideoViewResult> second;
    // Starting B one second after A closed cuts A's wait short: A is settled as skipped on the
    // next frame.
    ASSERT_TRUE(Rewarded().Start([&](VideoViewResult r) { second.push_back(r); }, "B"));
    Frame(1);
    EXPECT_EQ(results, (std::vector<VideoViewResult>{VideoViewResult::skiped})) << "the first is settled";
    // Six more seconds take the clock past the point where A's 5 s wait would have ended. A timer
    // still running would settle B as skipped.
    for (int i = 0; i < 12; ++i)
        Frame(0.5);
    EXPECT_TRUE(second.empty()) << "the first advert's close timer is gone";
    service->reports.rewardedRewarded.Invoke("B");
    Frame();
    EXPECT_EQ(second, (std::vector<VideoViewResult>{VideoViewResult::Complited}));
    // B is already settled, so this second reward reaches OnComplited, making 2, but not B's
    // callback, which stays at one call.
    service->reports.rewardedRewarded.Invoke("B");
    Frame();
    EXPECT_EQ(completions, 2) << "a reward with nothing pending is still counted";
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AdvertProvidersTest, ACallbackMayStartTheNextAdvert) {
    std::vector<VideoViewResult> next;
    ASSERT_TRUE(Rewarded().Start(
        [&](VideoViewResult r) {
            results.push_back(r);
            // Starts B from inside A's own callback. If the provider cleared its pending advert
            // after the call instead of before it, B would be lost.
            Rewarded().Start([&](VideoViewResult n) { next.push_back(n); }, "B");
        },
        "A"));
    service->reports.rewardedShowFailed.Invoke(3);
    Frame();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Rewarded().Waiting()) << "the successor is kept";
    service->reports.rewardedRewarded.Invoke("B");
    Frame();
    EXPECT_EQ(next, (std::vector<VideoViewResult>{VideoViewResult::Complited}));
}

TEST_F(AdvertProvidersTest, ReadinessFollowsTheServiceAFrameLater) {
    // The flag stays false for the whole test, so the readiness seen later can come only from the
    // availability report.
    service->rewardedAvailable = false;
    EXPECT_FALSE(Rewarded().Start(Record(), "A"));
    service->reports.rewardedAvailabilityChanged.Invoke(true);
    EXPECT_FALSE(Rewarded().CheckReady());
    Frame();
    EXPECT_TRUE(Rewarded().CheckReady());
    Rewarded().Prepare();
    EXPECT_EQ(service->rewardedLoads, 1);
    EXPECT_TRUE(service->shown.empty()) << "preparing only asks for a load";
    Frame();
    // The refused Start returned false and that is its whole answer; its callback is not called
    // even after frames have passed.
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertProvidersTest, InterstitialsRestAndWaitOutTheRewardDelay) {
    int calls = 0;
    auto callback = [&] { ++calls; };
    Inter().TryStart(callback, "battle.ended");
    EXPECT_EQ(service->shown, (std::vector<std::string>{"battle.ended"}));
    service->reports.interstitialClosed.Invoke();
    EXPECT_FALSE(Inter().IsReady());
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    const int32_t closed = Now();
    // Resting for 180 s: calls back on the next frame without showing.
    clock.Advance(179);
    Frame();
    // Only 179 of the 180 s have passed, so this passes without a show, yet the caller still gets
    // its callback and can carry on.
    Inter().TryStart(callback, "battle.ended");
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(service->shown.size(), 1u);
    EXPECT_FALSE(Inter().GetPlacement("battle.ended").IsAvailable());
    // Moves to the end of the rest. With closed at 100 and Now() at 279 it advances 100 + 180 -
    // 279 - 0.01 = 0.99 s, and the short frame does the remainder.
    clock.Advance(closed + 180 - Now() - 0.01);
    Frame(0.005);
    EXPECT_TRUE(Inter().GetPlacement("battle.ended").IsAvailable());

    // A completed rewarded advert holds interstitials back for 60 s.
    ASSERT_TRUE(Rewarded().Start(Record(), "A"));
    service->reports.rewardedRewarded.Invoke("A");
    Frame();
    Inter().TryStart(callback, "battle.ended");
    Frame();
    EXPECT_EQ(calls, 3);
    // The two entries are the first interstitial and the rewarded advert "A"; the held-back
    // interstitial added none.
    EXPECT_EQ(service->shown.size(), 2u);
    // An end time in the past does not lengthen the hold, so 61 s are enough to outlast the 60 s
    // and let the third show through.
    Inter().SuppressUntill(Now() - 100);
    clock.Advance(61);
    Frame();
    Inter().TryStart(callback, "battle.ended");
    EXPECT_EQ(service->shown.size(), 3u);
}

TEST_F(AdvertProvidersTest, ALaterTryStartReplacesTheWaitingCallbackWithoutCallingIt) {
    struct Case {
        const char* name;
        // A false value makes the service not ready, so that TryStart is a pass: it shows nothing
        // and calls back on the next frame. A true value makes it a show, which calls back after
        // the close.
        bool firstShows, secondShows, frameBetween;
        std::vector<int> afterFrame, afterClose;
    };
    // Callback 1 appears in no row, because the second TryStart has replaced it. In the second row
    // the call already due from the pass delivers callback 2 on the next frame, and the close that
    // follows must not deliver it again. With two shows nothing is due until the close.
    const Case cases[] = {
        {"both pass in one frame", false, false, false, {2}, {2}},
        {"a pass, then a show in the same frame", false, true, false, {2}, {2}},
        {"a show, then a pass a frame later", true, false, true, {2}, {2}},
        {"two shows", true, true, false, {}, {2}},
    };
    for (const Case& c : cases) {
        // Each case starts with the placement rested and nothing waiting.
        clock.Advance(200);
        Frame();
        std::vector<int> calls;
        service->interstitialReady = c.firstShows;
        Inter().TryStart([&] { calls.push_back(1); }, "battle.ended");
        if (c.frameBetween) Frame();
        service->interstitialReady = c.secondShows;
        Inter().TryStart([&] { calls.push_back(2); }, "battle.ended");
        EXPECT_TRUE(calls.empty()) << c.name;
        Frame();
        EXPECT_EQ(calls, c.afterFrame) << c.name;
        if (c.firstShows || c.secondShows) service->reports.interstitialClosed.Invoke();
        // Two frames, so that a second call arriving late would show up in the list as well.
        Frame();
        Frame();
        EXPECT_EQ(calls, c.afterClose) << c.name;
    }
    service->interstitialReady = true;
    int calls = 0;
    // This name is new to the test, so the rest checked below can come only from the failed show.
    Inter().TryStart([&] { ++calls; }, "other");
    service->reports.interstitialShowFailed.Invoke(4);
    Frame();
    EXPECT_EQ(calls, 1) << "a failed show calls back";
    EXPECT_FALSE(Inter().GetPlacement("other").IsAvailable()) << "a failed show rests like a closed one";
}

TEST_F(AdvertProvidersTest, LoadFailuresRetryFourTimes) {
    std::vector<double> loads; // seconds from each failure to its retry
    // Six failures against four retries: the last two must bring no load, which shows that the
    // retries end.
    for (int failure = 0; failure < 6; ++failure) {
        service->interstitialReady = false;
        const int before = service->interstitialLoads;
        const double failed = Common::Clocks::RealTime();
        service->reports.interstitialLoadFailed.Invoke(1);
        // Up to 26 s of clock time, longer than the longest delay of 20 s. A failure without a
        // retry runs the loop out and adds nothing to the list.
        for (int i = 0; i < 260 && service->interstitialLoads == before; ++i)
            Frame(0.1);
        if (service->interstitialLoads > before) loads.push_back(Common::Clocks::RealTime() - failed);
    }
    ASSERT_EQ(loads.size(), 4u);
    const double expected[] = {5, 10, 15, 20};
    // Each retry waits 5 s longer than the one before. Frames are 0.1 s long, so a load may be
    // noticed up to one frame late, which the tolerance of 0.15 covers.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(loads[i], expected[i], 0.15);
}

TEST_F(AdvertProvidersTest, FocusAndImpressions) {
    auto focus = [](bool f) {
        ApplicationFocusChanged e(f);
        FApplication::onFocusChanged().Invoke(e);
    };
    focus(false);
    // The repeated loss of focus must not reach the service, which hears only the changes: paused,
    // then resumed.
    focus(false);
    focus(true);
    EXPECT_EQ(service->pauses, (std::vector<bool>{true, false}));
    // Earlier events may already be in the queue, so the test compares with this count and reads
    // the newest entry at the back.
    const size_t queued = Statistic::MetricsController::Queued().size();
    service->reports.impressionDataReady.Invoke(ImpressionData{"FuelRestore", 0.25, "Rewarded Video"});
    ASSERT_EQ(Statistic::MetricsController::Queued().size(), queued + 1);
    const auto* event =
        dynamic_cast<const Statistic::AdsRevenueEvent*>(Statistic::MetricsController::Queued().back().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Data.AdType, Statistic::AdsType::Rewarded);
    // The impression carries no currency; it is filled in on the way to the event.
    EXPECT_EQ(event->Data.Currency, "usd");
    EXPECT_EQ(event->Data.AdPlacementName, "FuelRestore");
    EXPECT_EQ(MediationAds::ParseAddType("Banner"), Statistic::AdsType::Banner);
    // The match is case-sensitive, and text it does not know becomes Other.
    EXPECT_EQ(MediationAds::ParseAddType("banner"), Statistic::AdsType::Other);
}

TEST_F(AdvertProvidersTest, ABannerRequestEndsAsAFailedAdvert) {
    EXPECT_FALSE(ads->bottomBannerReadyReady());
    const size_t queued = Statistic::MetricsController::Queued().size();
    ads->ShowBottomBanner("bottom");
    ads->HideBottomBanner();
    // Showing and hiding together queue one event: the request is reported as failed, and the hide
    // adds nothing.
    ASSERT_EQ(Statistic::MetricsController::Queued().size(), queued + 1);
    const auto* event =
        dynamic_cast<const Statistic::CustomEvent*>(Statistic::MetricsController::Queued().back().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Name, "advertisement");
    EXPECT_EQ(event->SingleParam.name, "failed");
    EXPECT_EQ(event->SingleParam.text, "no banner");
    ads->DisableGDPRAgreement();
    EXPECT_FALSE(service->consent);
    EXPECT_TRUE(service->shown.empty());
}

// Stands in for the card on screen. It keeps the skip callback, so a test can press skip by
// calling it, and Hide clears only the visible flag, leaving the last card readable.
class RecordingCard : public IAdvertCardView {
public:
    void Show(const AdvertCard& card, std::function<void()> onSkip) override {
        shown = card;
        skip = std::move(onSkip);
        visible = true;
    }
    void SetRemaining(float seconds) override { remaining = seconds; }
    void Hide() override { visible = false; }
    AdvertCard shown;
    std::function<void()> skip;
    bool visible = false;
    float remaining = 0;
};

class LocalAdvertsTest : public services_test::AdvertsFixture {
protected:
    RecordingCard card;
    core::Ref<LocalMediationService> local = core::Make<LocalMediationService>();
    void SetUp() override {
        // The view is attached before Create hands the service to the advert system.
        local->SetView(&card);
        AdvertsFixture::SetUp();
        config.cooldown = 180;
        config.rewardDelay = 60;
        MediationAds::Create("key", true, config, local);
    }
    RewardedVideoProvider& Rewarded() { return AdsProvider::active().Rewarded(); }
    // Steps of 0.1 s. Since 0.1 has no exact binary form the sum drifts slightly and a call may
    // run one frame more than expected, so the checks built on it leave a margin.
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.1)
            Frame(0.1);
    }
};

TEST_F(LocalAdvertsTest, WatchingEarnsTheRewardAndSkippingDoesNot) {
    EXPECT_FALSE(Rewarded().CheckReady()) << "availability comes on a later frame";
    Frame();
    Frame();
    ASSERT_TRUE(Rewarded().CheckReady());
    ASSERT_TRUE(Rewarded().Start([&](VideoViewResult r) { results.push_back(r); }, "Battle.DoubleStars"));
    EXPECT_TRUE(card.visible);
    EXPECT_EQ(card.shown.placement, "Battle.DoubleStars");
    Frames(2);
    EXPECT_NEAR(card.remaining, LocalMediationService::kRewardedSeconds - 2, 0.15f);
    // 2 + 3.5 = 5.5 s in all, enough for the whole card to run out and for the result to arrive a
    // frame later.
    Frames(3.5);
    EXPECT_FALSE(card.visible);
    EXPECT_EQ(results, (std::vector<VideoViewResult>{VideoViewResult::Complited}));

    Frames(1.5);
    ASSERT_TRUE(Rewarded().CheckReady()) << "the next video loads after the close";
    ASSERT_TRUE(Rewarded().Start([&](VideoViewResult r) { results.push_back(r); }, "FuelRestore"));
    Frames(1);
    card.skip();
    EXPECT_FALSE(card.visible);
    // Skipping hides the card at once, but the provider still waits about 5 s for a late reward:
    // after 4.5 s there is no new result, and after 5.5 s it is skipped.
    Frames(4.5);
    EXPECT_EQ(results.size(), 1u);
    Frames(1);
    EXPECT_EQ(results, (std::vector<VideoViewResult>{VideoViewResult::Complited, VideoViewResult::skiped}));
}

TEST_F(LocalAdvertsTest, InterstitialLoadsThenShowsItsCard) {
    auto& inter = AdsProvider::active().Interstatial();
    int calls = 0;
    inter.TryStart([&] { ++calls; }, "battle.ended");
    Frame();
    EXPECT_EQ(calls, 1) << "nothing loaded yet";
    inter.Prepare();
    Frame();
    EXPECT_TRUE(inter.IsReady());
    // The earlier pass showed nothing and so started no rest; otherwise the 180 s would hold this
    // call back too.
    inter.TryStart([&] { ++calls; }, "battle.ended");
    EXPECT_EQ(card.shown.kind, AdvertKind::Interstitial);
    local->OnApplicationPause(true);
    // If the count-down ran during the pause, these 5 s would end a card that needs less than 3.5
    // s once the game is back.
    Frames(5);
    EXPECT_TRUE(card.visible) << "the count-down waits while the game is away";
    local->OnApplicationPause(false);
    Frames(3.5);
    EXPECT_FALSE(card.visible);
    // One call from the pass at the start and one from the close of this card.
    EXPECT_EQ(calls, 2);
}

} // namespace
