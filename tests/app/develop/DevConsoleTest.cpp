// The in-game console over a started game: its gestures, the twenty lines with the
// newest at the bottom, reports that stay out of analytics while it is open, and the
// full view of one report.
#include "app/StartupFixture.h"

#include "app/develop/DevConsole.h"
#include "engine/input/Key.h"
#include "framework/FApplication.h"
#include "framework/develop/DevTools.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "ui/input/GuiFrame.h"
#include "ui/text/label/Label.h"

namespace app_test {
namespace {

using app::DevConsole;
using Nimbra::Develop::DevTools;
using Nimbra::Develop::ReportLevel;

class DevConsoleTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        if (IsSkipped()) return;
        Start();
        Frame(4);
    }
    // Fingers moving from one height to another, as fractions of the screen height
    // from the top, one frame down, one frame moved, one frame lifted.
    void Swipe(std::initializer_list<std::pair<float, float>> fingers) {
        auto touches = [&](engine::TouchPhase phase, bool atEnd) {
            auto& frame = Nimbra::UI::GuiFrame::Current();
            frame.touches.clear();
            int id = 1;
            for (const auto& [from, to] : fingers) {
                engine::Touch t;
                t.id = id++;
                t.phase = phase;
                const float y = (atEnd ? to : from) * static_cast<float>(screen.y);
                t.position = {100.0f * static_cast<float>(id), static_cast<float>(screen.y) - y};
                frame.touches.push_back(t);
            }
        };
        touches(engine::TouchPhase::Began, false);
        Frame();
        touches(engine::TouchPhase::Moved, true);
        Frame();
        touches(engine::TouchPhase::Moved, true);
        Frame(); // the diagnostics look at the fingers the GUI saw last frame
        touches(engine::TouchPhase::Ended, true);
        Frame();
        Nimbra::UI::GuiFrame::Current().touches.clear();
    }
    static std::string BottomLine() { return DevConsole::Lines()[0]->headerLabel().text(); }
};

TEST_F(DevConsoleTest, ThreeFingersDownOpenAndOneFingerUpCloses) {
    Swipe({{0.35f, 0.8f}, {0.1f, 0.8f}, {0.1f, 0.8f}});
    EXPECT_FALSE(DevConsole::Shown()) << "one finger started below the top 30 %";
    Swipe({{0.1f, 0.8f}, {0.2f, 0.9f}, {0.05f, 0.75f}});
    ASSERT_TRUE(DevConsole::Shown());
    EXPECT_EQ(DevConsole::Lines().size(), 20u);
    Swipe({{0.9f, 0.1f}});
    EXPECT_FALSE(DevConsole::Shown());
}

// The desktop's console key (F1) opens the console where no three fingers can swipe;
// it opens it only in the frame the key goes down. The same key or the back key (Esc)
// closes it, and the screen under it does not take that back key too.
TEST_F(DevConsoleTest, TheConsoleKeyOpensItAndItOrTheBackKeyClosesIt) {
    engine::Key pressed = engine::Key::None;
    Nimbra::FApplication::Hooks().keyWentDown = [&](engine::Key key) { return key == pressed; };
    const auto press = [&](engine::Key key) {
        pressed = key;
        Frame();
        pressed = engine::Key::None;
    };
    testing_support::ExpectLog logged(core::LogLevel::Warning, "made before", 1);
    DevTools::Report("made before", "opening", ReportLevel::warning);
    press(engine::Key::Back);
    EXPECT_FALSE(DevConsole::Shown());
    press(engine::Key::Console);
    ASSERT_TRUE(DevConsole::Shown());
    EXPECT_EQ(BottomLine(), "made before") << "its rows show the reports made before it opened";
    EXPECT_EQ(DevConsole::Lines()[1]->headerLabel().text(), "");
    Frame();
    EXPECT_TRUE(DevConsole::Shown()) << "it stays open once the key is up";
    Swipe({{0.9f, 0.1f}});
    EXPECT_FALSE(DevConsole::Shown()) << "it closes as the swiped one does";
    for (engine::Key close : {engine::Key::Console, engine::Key::Back}) {
        press(engine::Key::Console);
        ASSERT_TRUE(DevConsole::Shown());
        EXPECT_FALSE(DevConsole::HoldsKeys()) << "the frame that opened it leaves the keys alone";
        Frame();
        pressed = close;
        Frame();
        EXPECT_TRUE(DevConsole::HoldsKeys()) << "the closing key is the console's";
        pressed = engine::Key::None;
        EXPECT_FALSE(DevConsole::Shown()) << static_cast<int>(close);
        EXPECT_FALSE(DevTools::ConsoleShown());
        Frame();
        EXPECT_FALSE(DevConsole::Shown()) << static_cast<int>(close);
        EXPECT_FALSE(DevConsole::HoldsKeys());
    }
    Nimbra::FApplication::Hooks().keyWentDown = nullptr;
}

TEST_F(DevConsoleTest, TheNewestReportIsAtTheBottomAndStaysOutOfAnalytics) {
    testing_support::ExpectLog logged(core::LogLevel::Warning, "!!Error!! ", 2);
    DevTools::Report("older", "details", ReportLevel::error);
    Frame();
    DevConsole::ShowConsole();
    EXPECT_EQ(BottomLine(), "older");
    const auto forwarded = [] {
        size_t errors = 0;
        for (const auto& e : Nimbra::Statistic::MetricsController::Queued())
            if (dynamic_cast<const Nimbra::Statistic::ErrorEvent*>(e.get())) ++errors;
        return errors;
    };
    EXPECT_EQ(forwarded(), 1u) << "with the console closed, the older report went to analytics";
    Frame(); // delivered
    DevTools::Report("newest", "the text in full", ReportLevel::critical);
    Frame();
    EXPECT_EQ(BottomLine(), "newest");
    EXPECT_EQ(DevConsole::Lines()[1]->headerLabel().text(), "older");
    EXPECT_GT(DevConsole::Lines()[0]->v2Position().y, DevConsole::Lines()[1]->v2Position().y)
        << "line 0 is the lowest";
    EXPECT_EQ(forwarded(), 0u) << "nothing goes to analytics while the console is open";

    DevConsole::ShowFullReport(*DevConsole::Lines()[0]->report());
    EXPECT_TRUE(DevConsole::FullReportShown());
    DevConsole::HideFullReport();
    EXPECT_FALSE(DevConsole::FullReportShown());
    DevConsole::HideConsole();
    EXPECT_FALSE(DevTools::ConsoleShown());
}

} // namespace
} // namespace app_test
