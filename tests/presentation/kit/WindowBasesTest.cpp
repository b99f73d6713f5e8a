// The window bases: the current pop-up, the full-screen stack with its back-key
// entries, and the navigation event.
#include "presentation/kit/support/KitFixture.h"

#include "framework/FApplication.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "support/LogGuard.h"
#include "ui/drawables/Panel.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using Windows = KitFixture;

// A framed pop-up that counts its Close calls. The count goes up before the base class closes, so
// it also records closes asked for by PopUpWindow itself through the virtual call.
class TestPopUp : public PopUpWindow {
public:
    TestPopUp()
        : PopUpWindow(900, 700, true) {}
    int closes = 0;
    void Close() override {
        ++closes;
        PopUpWindow::Close();
    }
};

// A window of the SceneOverridedWindow stack with a name of the test's choosing. The name is what
// the navigation event reports.
class TestWindow : public SceneOverridedWindow {
public:
    explicit TestWindow(std::string name)
        : name_(std::move(name)) {}
    std::string WindowsName() const override { return name_; }

private:
    std::string name_;
};

// Derives from FullScreenWindow directly and so takes no place in the stack. Its empty name keeps
// it out of the navigation event, and escape decides whether it gets a back-key entry.
class PlainWindow : public FullScreenWindow {
public:
    explicit PlainWindow(bool escape)
        : FullScreenWindow(escape) {}
    std::string WindowsName() const override { return {}; }
};

TEST_F(Windows, OnlyTheLastPopUpIsCurrentAndCloseAllSkipsItsCloseAction) {
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    auto first = UI::New<TestPopUp>();
    auto second = UI::New<TestPopUp>();
    EXPECT_EQ(first->zIndex(), PopUpWindow::kDepth);
    EXPECT_FALSE(PopUpWindow::isSafeToOpen());
    int customs = 0;
    second->CustomCloseAction.Connect([&] { ++customs; });
    // Closes the second through its own Close, without the custom action, and leaves the first
    // alone because the second took its place as the current one.
    PopUpWindow::CloseAll();
    EXPECT_EQ(second->closes, 1);
    EXPECT_EQ(customs, 0);
    EXPECT_FALSE(first->IsRemoved());
    // The first is still open, but the game only knows the current one.
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    // No pop-up is current any more, so this closes nothing: the count of the second stays at 1
    // and the first has to be closed through its own reference.
    PopUpWindow::CloseAll();
    EXPECT_EQ(second->closes, 1);
    first->Close();
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
}

TEST_F(Windows, TheCloseButtonRunsTheCustomActionOnceEvenWhenItFails) {
    auto popUp = UI::New<TestPopUp>();
    int customs = 0;
    popUp->CustomCloseAction.Connect([&] {
        ++customs;
        // The failure must end as a logged warning and not keep the panel from closing.
        throw std::runtime_error("boom");
    });
    // The button needs a laid-out place before its centre can be tapped.
    Frame();
    testing_support::ExpectLog expect(core::LogLevel::Warning, "PopUpWindow CustomCloseAction error");
    const core::Vec2 at = CentreOf(*popUp->closeButton());
    Tap(at);
    Run(0.3);
    EXPECT_EQ(customs, 1);
    EXPECT_EQ(popUp->closes, 1);
    EXPECT_TRUE(popUp->IsRemoved());
}

TEST_F(Windows, BareBackdropPopUpHasNoFrame) {
    auto popUp = core::Make<PopUpWindow>(0, 0, false);
    EXPECT_EQ(popUp->zIndex(), 820);
    EXPECT_EQ(popUp->window(), nullptr);
    EXPECT_EQ(popUp->childCount(), 0);
    popUp->Close();
}

TEST_F(Windows, StackHidesAndRevealsAndTheBackKeyClosesTheTopWindow) {
    auto a = UI::New<TestWindow>("A");
    auto b = UI::New<TestWindow>("B");
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), b.Get());
    EXPECT_FALSE(a->bVisible());
    EXPECT_EQ(Env().EscapeActionCount(), 2);
    Env().Escape();
    // Both presses are handled in the next Frame as one. Were each handled, A would close too and
    // the checks on A below would fail.
    Env().Escape(); // twice in one frame: one escape
    Frame();
    EXPECT_TRUE(b->IsRemoved());
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), a.Get());
    EXPECT_TRUE(a->bVisible());
    Env().Escape();
    Frame();
    EXPECT_TRUE(a->IsRemoved());
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);
    EXPECT_EQ(Env().EscapeActionCount(), 0);
}

TEST_F(Windows, RemovingAWindowTakesOnlyItsOwnEntriesOnce) {
    auto a = UI::New<TestWindow>("A");
    auto b = UI::New<TestWindow>("B");
    int others = 0;
    // The entry added last is asked first, and its true ends the search, so B's own entry doesn't
    // run and B stays open.
    Env().PushEscapeAction([&] {
        ++others;
        return true;
    });
    // A lower window goes first, twice: B stays active, the later entry stays on top.
    a->Remove();
    a->Remove();
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), b.Get());
    // The depth leaves out the active window: B is active and nothing waits below it.
    EXPECT_EQ(SceneOverridedWindow::StackDepth(), 0);
    // What remains is B's entry and the one pushed above. The second Remove of A must not take
    // another.
    EXPECT_EQ(Env().EscapeActionCount(), 2);
    Env().Escape();
    Frame();
    EXPECT_EQ(others, 1);
    EXPECT_FALSE(b->IsRemoved());
}

TEST_F(Windows, BackButtonClosesAndAWindowWithoutEscapeLeavesTheBackKeyAlone) {
    // Without escape the window has neither a back button nor a back-key entry.
    auto plain = UI::New<PlainWindow>(false);
    EXPECT_EQ(plain->backButton(), nullptr);
    EXPECT_EQ(Env().EscapeActionCount(), 0);
    auto window = UI::New<TestWindow>("A");
    Frame();
    Tap(CentreOf(window->backButton()->background()));
    Run(0.3);
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_FALSE(plain->IsRemoved());
    EXPECT_EQ(plain->zIndex(), 450);
}

TEST_F(Windows, NamedWindowsAreAnnouncedOnceOnTheNextFrame) {
    std::vector<std::string> names;
    Nimbra::Statistic::NavigationEvents::OnNavigatedToWindow().Add(
        [&](Nimbra::Statistic::NavigatedToWindow& e) { names.push_back(e.Window->Name()); });
    auto named = UI::New<TestWindow>("Settings");
    auto plain = UI::New<PlainWindow>(true);
    // Making a window only queues the announcement; it is sent in the next frame.
    EXPECT_TRUE(names.empty());
    Frame();
    // A second frame shows that the name isn't sent again.
    Frame();
    EXPECT_EQ(names, std::vector<std::string>{"Settings"});
}

} // namespace
} // namespace kit_test
