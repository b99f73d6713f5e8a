// The count-down's text forms and its ticking against the server clock.
#include "presentation/kit/support/KitFixture.h"

#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/timer/ExpireTimer.h"

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Helpers;
using Timers = KitFixture;

// Leftover units that come to zero are mostly dropped: 3659 s is one hour and 59 s, which holds no
// full minute, so it reads 1h. Two days exactly still show their 0h, while three days read plain
// 3d. Hours count on past a day until 48 of them are reached, so 93660 s gives 26h 1m.
TEST_F(Timers, DurationTextsPickTheirRowAndArguments) {
    struct Case {
        int seconds;
        bool stopped;
        TimerStringType type;
        const char* text;
    };
    const TimerStringType words = TimerStringType::lettersAndNumbers, digits = TimerStringType::numbersOnly;
    // The stopped flag matters at a full minute: 60 s reads 1m 0s while running and 1m when
    // stopped. The digits form wraps at a day: 90061 s is 25 h 1 min 1 s and shows 01:01:01.
    const Case cases[] = {
        {59, false, words, "59s"},
        {60, false, words, "1m 0s"},
        {60, true, words, "1m"},
        {90, true, words, "1m 30s"},
        {3600, false, words, "1h"},
        {3659, false, words, "1h"},
        {3660, false, words, "1h 1m"},
        {86400, false, words, "24h"},
        {89999, false, words, "24h"},
        {90000, false, words, "25h"},
        {93660, false, words, "26h 1m"},
        {172800, false, words, "2d 0h"},
        {259200, false, words, "3d"},
        {3725, false, digits, "01:02:05"},
        {36000, false, digits, "10:00:00"},
        {90061, false, digits, "01:01:01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpireTimer::GetOpenTime(c.seconds, c.stopped, c.type), c.text) << c.seconds;
}

TEST_F(Timers, RedrawsOncePerSecondAndStopsWithTimeOut) {
    auto timer =
        UI::New<ExpireTimer>(true, std::string("in {0}"), TimerStringType::numbersOnly, 1.0f, 0.0f, 0.0f);
    timer->Style("width:400;height:60;").AppendToRoot();
    int ticks = 0, stops = 0;
    timer->onTimerTick.Connect([&] { ++ticks; });
    timer->onTimerStopping.Connect([&] {
        ++stops;
        // A stop handler may remove its own timer.
        timer->Remove();
    });
    const int now = Nimbra::FApplication::Time().ServerTime();
    timer->StartTimer(now + 2);
    Frame();
    // The first frame after the start draws at once, without waiting for a second to pass. Half a
    // second later the whole second shown is still the same, so no further tick is raised.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer->visualTimer().text(), "<* e=icon;>in 00:00:02");
    Run(0.5);
    EXPECT_EQ(ticks, 1);
    Run(3.0);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ticks, 4); // 2, 1, 0, then "-" in the frame it stopped
    // The time-out text takes the place of the whole label: neither the icon tag nor the "in {0}"
    // wrapping is left around it.
    EXPECT_EQ(timer->visualTimer().text(), Nimbra::Common::Localization::GetString(ExpireTimer::kTimeOutKey));
    EXPECT_TRUE(timer->isTimerStopped);
}

TEST_F(Timers, AnInstantInThePastStopsOnTheFirstFrame) {
    auto timer =
        UI::New<ExpireTimer>(false, std::nullopt, TimerStringType::lettersAndNumbers, 1.0f, 0.0f, 0.0f);
    timer->AppendToRoot();
    std::vector<std::string> seen;
    // The text has to be caught inside the handler, because the same frame goes on to put the
    // time-out text over the "-".
    timer->onTimerTick.Connect([&] { seen.push_back(timer->visualTimer().text()); });
    timer->StartTimer(Nimbra::FApplication::Time().ServerTime() - 10);
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"-"});
    EXPECT_TRUE(timer->isTimerStopped);
}

TEST_F(Timers, TheEndTextIsThePlayersLanguage) {
    using Nimbra::Common::Localization;
    for (const char* lang : {"ru", "fr", "en"}) {
        // Each pass loads another language before it builds its timer. With "en" last, the loop
        // ends with English loaded.
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        auto timer =
            UI::New<ExpireTimer>(false, std::nullopt, TimerStringType::lettersAndNumbers, 1.0f, 0.0f, 0.0f);
        timer->AppendToRoot();
        timer->StartTimer(Nimbra::FApplication::Time().ServerTime() - 10);
        Frame();
        EXPECT_EQ(timer->visualTimer().text(), Localization::GetString(ExpireTimer::kTimeOutKey)) << lang;
        // This compares two booleans, so it works both ways: English must read exactly TIME OUT,
        // and Russian and French must not, which would expose a silent fall back to English.
        EXPECT_EQ(timer->visualTimer().text() == "TIME OUT", std::string(lang) == "en") << lang;
        timer->Remove();
    }
}

} // namespace
} // namespace kit_test
