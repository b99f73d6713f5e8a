// The screen stack: the back key at the bottom, changes chained through completions,
// requests dropped while one runs, and the announcement after a return from a battle.
#include "presentation/kit/support/KitFixture.h"

#include "presentation/home/shell/screens/Screen.h"
#include "presentation/home/shell/screens/ScreenManager.h"

#include <stdexcept>

namespace home_test {
namespace {

using namespace Tarvok::GUI::Screen;
using Screens = kit_test::KitFixture;

// A screen whose activation finishes when the test says so.
class SlowScreen : public Screen {
public:
    using Screen::Screen;
    // Holds the completion that ActivationAction was given. Until the test calls it, the screen
    // counts as still activating and the manager's change stays open.
    Completion pending;
    bool refuse = false;
    // With refuse set, the screen turns down its own deactivation, which lets a test see a pop
    // that is handled yet changes nothing.
    bool TryDeactivate() override { return !refuse; }

protected:
    bool ActivationAction(const Completion& done) override {
        pending = done;
        return true;
    }
};

// The startup reference is captured by value, so the factory keeps the screen alive. The counter
// is captured as a bare pointer and must outlive the manager; the tests declare it first, so it is
// destroyed last.
core::Ref<ScreenManager> MakeManager(Nimbra::UI::GUI& gui, Nimbra::Environments::Environment& env,
                                     core::Ref<Screen> startup, int* emptyEscapes) {
    return core::Make<ScreenManager>(
        gui, env, [startup] { return startup; }, [emptyEscapes] { ++*emptyEscapes; });
}

TEST_F(Screens, TheBackKeyOnAnEmptyStackRunsTheEmptyActionEveryTimeAndStays) {
    int empty = 0;
    auto manager = MakeManager(Gui(), Env(), core::Make<Screen>("start"), &empty);
    const int handlers = Env().EscapeActionCount();
    // Called directly, the action reports false on an empty stack but still runs the empty action.
    // That is one run, and the two key presses below bring the count to 3.
    EXPECT_FALSE(manager->DefaulEscapeAction());
    for (int i = 0; i < 2; ++i) {
        Env().Escape();
        Frame();
    }
    EXPECT_EQ(empty, 3);
    // An unchanged count shows that handling the key neither used up the manager's handler nor
    // registered another.
    EXPECT_EQ(Env().EscapeActionCount(), handlers);
    EXPECT_EQ(ScreenManager::Get(&Gui()), manager.Get());
    manager->Remove();
    EXPECT_EQ(ScreenManager::Get(&Gui()), nullptr);
}

TEST_F(Screens, ChangesWaitForTheNewScreenAndRequestsMeanwhileAreDropped) {
    int empty = 0;
    auto start = core::Make<Screen>("start");
    auto manager = MakeManager(Gui(), Env(), start, &empty);
    // With only the startup screen there is nothing to go back to: an explicit pop throws, while
    // the back key takes the empty action.
    EXPECT_THROW(manager->PopScreen(), std::logic_error);

    auto slow = core::Make<SlowScreen>("slow");
    manager->PushScreen(slow);
    EXPECT_EQ(manager->CurrentScreen(), slow.Get());
    EXPECT_FALSE(start->Activated().Value());
    // Both requests arrive while the slow screen is still activating. They are dropped, not
    // queued: the depth is still 1 afterwards, and nothing happens to them once the activation
    // ends.
    manager->PushScreen(core::Make<Screen>("dropped"));
    manager->PopScreen();
    EXPECT_EQ(manager->CurrentScreen(), slow.Get());
    EXPECT_EQ(manager->StackDepth(), 1);

    // The activation has to finish first. Otherwise the pop below would be dropped as a request
    // made during a change, and the refusal would never be reached.
    slow->pending();
    slow->refuse = true;
    EXPECT_TRUE(manager->TryPop()) << "a refusal still counts as handled";
    EXPECT_EQ(manager->CurrentScreen(), slow.Get());
    slow->refuse = false;
    // The same pop, now by the key and without a refusal: the slow screen is removed, the startup
    // screen is active again, and the empty action has not run.
    Env().Escape();
    Frame();
    EXPECT_EQ(manager->CurrentScreen(), start.Get());
    EXPECT_TRUE(slow->IsRemoved());
    EXPECT_TRUE(start->Activated().Value());
    EXPECT_EQ(empty, 0);
}

TEST_F(Screens, ReturningToTheEnvironmentAnnouncesTheScreenOnce) {
    int empty = 0;
    int announced = 0;
    auto manager = MakeManager(Gui(), Env(), core::Make<Screen>("start"), &empty);
    // The handler list is static while the handler refers to a local counter, so the test ends
    // with ResetStatics. The counter's address serves as the handler's owner.
    ScreenManager::OnScreenChanged().Add(
        {&announced, [&announced](ActiveScreenChanged& e) { announced += e.screen != nullptr; }});
    Env().Activation();
    EXPECT_EQ(announced, 0) << "no deactivation came first";
    Env().Deactivation();
    Env().Activation();
    EXPECT_EQ(announced, 1);
    ScreenManager::ResetStatics();
}

TEST_F(Screens, AStartupHandlerReplacesTheStartupScreenOnlyOnce) {
    auto replaced = core::Make<Screen>("replaced");
    // The handler has to be in place before the manager is built, because the constructor already
    // asks for the startup screen. A second replacement within the same request throws.
    ScreenManager::OnStartupRequest().Add({&replaced, [&replaced](StartupScreenRequest& r) {
                                               r.ReplaceStartupScreen(replaced);
                                               EXPECT_THROW(r.ReplaceStartupScreen(replaced),
                                                            std::logic_error);
                                           }});
    int empty = 0;
    bool built = false;
    auto manager = core::Make<ScreenManager>(
        Gui(), Env(),
        [&built] {
            built = true;
            return core::Make<Screen>("start");
        },
        [&empty] { ++empty; });
    EXPECT_EQ(manager->CurrentScreen(), replaced.Get());
    // The factory is not even called once a handler has supplied a screen, so the default screen
    // is never built in vain.
    EXPECT_FALSE(built);
    ScreenManager::ResetStatics();
}

} // namespace
} // namespace home_test
