/*
 * Feeds hand-made pointer and keyboard readings to the two input helpers and checks what they
 * report back. The cursor takes its position from the shared GuiFrame when updated, while the
 * keyboard controller polls a callback as the application's frame steps run. Problems surface as
 * events in a metrics queue that outlives a single test, so counts are compared with an earlier
 * size.
 */
#include "ui/support/UiFixture.h"

#include "framework/FApplication.h"
#include "framework/environments/Environment.h"
#include "framework/statistic/MetricsController.h"
#include "framework/statistic/MetricsEvents.h"
#include "ui/input/Cursor.h"
#include "ui/input/SimpleKeyboardController.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace Nimbra::UI;
using InputHelpers = UiFixture;
namespace Statistic = Nimbra::Statistic;

class NoEnvironment : public Nimbra::Environments::Environment {
protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

TEST_F(InputHelpers, TheCursorClampsToTheScreenAndReportsUpdatesWithoutOne) {
    Cursor::InitCursor();
    Cursor* cursor = Cursor::current();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(Cursor::cursprInitState(), Cursor::CursorState::inited);
    struct Case {
        core::Vec2 pointer, expected;
    };
    // The pointer's y counts from the bottom of the screen, the cursor's from the top.
    for (const Case& c :
         {Case{{-5.0f, -5.0f}, {0.0f, kHeight - 1.0f}}, Case{{5000.0f, 5000.0f}, {kWidth - 1.0f, 0.0f}},
          Case{{100.0f, 1900.0f}, {100.0f, 20.0f}}}) {
        // The flip is the screen height minus y, clamped to the last pixel: 1920 - 1900 gives 20,
        // while -5 would give 1925 and is held at 1919.
        GuiFrame::Current().pointer = c.pointer;
        Cursor::UpdatePosition();
        EXPECT_EQ(cursor->position(), c.expected) << c.pointer.x;
    }

    Cursor::Reset();
    EXPECT_EQ(Cursor::current(), nullptr);
    const size_t before = Statistic::MetricsController::Queued().size();
    // With no cursor left, the update must queue one issue event instead of touching a position.
    Cursor::UpdatePosition();
    const auto& queued = Statistic::MetricsController::Queued();
    ASSERT_EQ(queued.size(), before + 1);
    const auto* issue = dynamic_cast<const Statistic::CustomEvent*>(queued.back().get());
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->Name, "issue");
    EXPECT_EQ(issue->SingleParam.name, "gui");
    ASSERT_EQ(issue->SingleParam.children.size(), 1u);
    EXPECT_EQ(issue->SingleParam.children[0].name, "cursor.Update");
    EXPECT_EQ(issue->SingleParam.children[0].text, "reseted");
}

TEST_F(InputHelpers, TheKeyboardReportsTypingEnterAndCloseOnce) {
    Nimbra::FApplication::InitApplication([] { return core::Make<NoEnvironment>(); });
    const int updatables = Nimbra::FApplication::UpdatableCount();
    // The lambda captures this by reference, so edits below are what the controller reads on its
    // next poll.
    SimpleKeyboardController::Reading reading{KeyboardStatus::visible, "ab"};
    auto keyboard = core::Make<SimpleKeyboardController>("ab", [&] { return reading; });
    EXPECT_EQ(Nimbra::FApplication::UpdatableCount(), updatables + 1);
    std::vector<std::string> seen;
    keyboard->onInputChanged.Connect([&](const std::string& t) { seen.push_back("change " + t); });
    keyboard->onEnter.Connect([&](const std::string& t) { seen.push_back("enter " + t); });
    keyboard->onClosed.Connect([&] { seen.push_back("closed"); });

    // The application's frame steps drive it.
    const auto frame = [] { Nimbra::FApplication::UpdateCycle(0.02f); };
    EXPECT_EQ(keyboard->currentStatus(), -1);
    // The first poll reads the same "ab" the controller was built with, so only the status moves
    // and no change is reported.
    frame();
    EXPECT_EQ(keyboard->currentStatus(), 0);
    // Typing changes the text while the status stays visible.
    reading.text = "abc";
    frame();
    reading.text = "abcd";
    frame();
    // Done sends the last text through onEnter, then onClosed, and takes the controller out of the
    // frame steps.
    reading.status = KeyboardStatus::done;
    frame();
    EXPECT_EQ(Nimbra::FApplication::UpdatableCount(), updatables);
    reading.text = "later";
    // Called by hand because no frame reaches it now; "later" must not show up in the events.
    keyboard->Update(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"change abc", "change abcd", "enter abcd", "closed"}));
    EXPECT_TRUE(keyboard->removed());

    // One dropped while open leaves the frame steps.
    auto dropped = core::Make<SimpleKeyboardController>("", [&] { return reading; });
    // No frame runs in between, so releasing the reference alone has to undo the registration.
    dropped.Reset();
    EXPECT_EQ(Nimbra::FApplication::UpdatableCount(), updatables);
}

} // namespace
} // namespace ui_test
