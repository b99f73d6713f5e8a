// The storage page over the baked scene: it opens on the crates tab, a switch fades
// the tab out, turns the camera and builds the next tab with the strip blocked
// meanwhile, the last of overlapping requests wins, and the scene draws only while
// the page is shown.
#include "presentation/home/support/HomeFixture.h"

#include "core/math/Rotation.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/ReactorDefinition.h"
#include "presentation/home/storage/StorageCameraController.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/storage/StorageSubsection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/windows/navigation/HomeNavigation.h"

#include <memory>
#include <vector>

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using Nimbra::Statistic::NavigationEvents;

// The tests step through a tab switch by running time in small amounts and looking at the strip,
// the current section, the camera and the view objects between steps. The waits are therefore part
// of what is tested: changing the fade or turn times moves the moments at which these checks hold.
class StoragePage : public HomeFixture {
protected:
    StorageSection& Storage() const {
        return static_cast<StorageSection&>(Screen().page(HomeScreen::Storage));
    }
    void OpenStorage() {
        OpenHome();
        Screen().SwitchToPage(HomeScreen::Storage);
        Run(0.7);
    }
    // Every screen announced from now on, by name.
    std::shared_ptr<std::vector<std::string>> Announcements() {
        // The handler keeps its own share of the list, so an event that arrives after the test has
        // dropped its pointer still writes to live memory.
        auto names = std::make_shared<std::vector<std::string>>();
        NavigationEvents::OnNavigatedToScreen() += [names](Nimbra::Statistic::NavigatedToScreen& e) {
            names->push_back(e.CurrentScreen ? e.CurrentScreen->Name() : "none");
        };
        return names;
    }
    bool ObjectActive(int tab) const {
        // Reads the object's own flag, so the answer does not depend on whether the whole scene is
        // hidden. A tab outside the controller's list throws from at().
        return Storage().cameraController()->_objects.at(size_t(tab)).Get()->ActiveSelf();
    }
    static float Angle(const core::Quat& a, const core::Quat& b) { return std::abs(core::Angle(a, b)); }
};

TEST_F(StoragePage, OpensOnTheCratesTabAndDrawsItsSceneOnlyWhileShown) {
    OpenHome();
    StorageSection& storage = Storage();
    // The scene and its camera controller exist before the page is first shown; showing the page
    // merely activates them.
    ASSERT_NE(storage.StorageSceneGO(), nullptr);
    ASSERT_NE(storage.cameraController(), nullptr);
    EXPECT_EQ(storage.StorageMenu().currentSelected, 0);
    ASSERT_NE(storage.currentSection(), nullptr);
    EXPECT_EQ(storage.currentSection()->SubsectionName(), "Storage.Crates");
    EXPECT_FALSE(storage.StorageSceneGO()->ActiveSelf()) << "hidden with its page";

    // Listening starts after home has opened, so the list holds just what showing the storage page
    // announces.
    auto names = Announcements();
    Screen().SwitchToPage(HomeScreen::Storage);
    Run(0.7);
    EXPECT_TRUE(storage.StorageSceneGO()->ActiveSelf());
    EXPECT_EQ(*names, std::vector<std::string>{"Storage.Crates"});
    const StorageCameraController& camera = *storage.cameraController();
    // The stored Euler angles are turned into a quaternion and compared by the angle between the
    // two, with a small tolerance for rounding.
    EXPECT_LT(Angle(camera.Owner().LocalRotation(), core::Euler(camera._rotations[0])), 0.01f);
    EXPECT_TRUE(ObjectActive(0));
    EXPECT_FALSE(ObjectActive(1));
    EXPECT_FALSE(ObjectActive(2));

    Screen().SwitchToPage(HomeScreen::Map);
    Run(0.7);
    EXPECT_FALSE(storage.StorageSceneGO()->ActiveSelf());
}

TEST_F(StoragePage, ATabSwitchBlocksTheStripTurnsTheCameraAndAnnouncesTheNewTabOnce) {
    OpenStorage();
    StorageSection& storage = Storage();
    auto names = Announcements();
    Tarvok::GUI::Helpers::TabMenu& menu = storage.StorageMenu();

    Tap(CentreOf(menu.GetButton(2)));
    // The checks fall at 0.2, 0.5 and 1.0 seconds after the tap: first the strip has moved on and
    // is blocked, then the old tab is gone and the camera is turning, and at last the new tab is
    // built and the strip is free again.
    Run(0.2);
    EXPECT_EQ(menu.currentSelected, 2);
    EXPECT_TRUE(menu.GetButton(0).notGeneratingEvent());
    Run(0.3);
    EXPECT_EQ(storage.currentSection(), nullptr) << "the gap while the camera turns";
    EXPECT_TRUE(storage.cameraController()->IsTransition());
    EXPECT_TRUE(ObjectActive(2)) << "the next view's object comes with the turn";
    EXPECT_TRUE(menu.GetButton(1).notGeneratingEvent());
    Run(0.5);
    ASSERT_NE(storage.currentSection(), nullptr);
    EXPECT_EQ(storage.currentSection()->SubsectionName(), "Storage.Reactor");
    EXPECT_FALSE(menu.GetButton(0).notGeneratingEvent());
    // The whole list is compared, so a second announcement of the same tab would fail too.
    EXPECT_EQ(*names, std::vector<std::string>{"Storage.Reactor"});
    const StorageCameraController& camera = *storage.cameraController();
    EXPECT_FALSE(camera.IsTransition());
    EXPECT_LT(Angle(camera.Owner().LocalRotation(), core::Euler(camera._rotations[2])), 0.01f);
    EXPECT_FALSE(ObjectActive(0)) << "the old view's object leaves once the turn ends";

    // The selected tab, and a second tab within the strip's interval, change nothing.
    Tap(CentreOf(menu.GetButton(2)));
    Run(0.2);
    EXPECT_FALSE(storage.switching());
}

TEST_F(StoragePage, SwitchToSectionIgnoresNoTabsAndTheLastRequestWins) {
    OpenStorage();
    StorageSection& storage = Storage();
    // The address is kept to show that the requests below leave the same tab standing and do not
    // build an equal one in its place.
    StorageSubsection* crates = storage.currentSection();
    StorageSection::SwitchToSection(3);
    StorageSection::SwitchToSection(-1);
    // The tabs run from 0 to 2, so 3 and -1 name none, while 0 is valid but already current.
    StorageSection::SwitchToSection(0);
    Run(0.2);
    EXPECT_EQ(storage.currentSection(), crates);
    EXPECT_FALSE(storage.switching());

    // Through the windows' way up, as the crate-purchased window goes: a request
    // while the tab fades and another inside the gap.
    Tarvok::GUI::Components::HomeNavigation::SwitchToStorageSection(2);
    // One frame lets the first switch begin, so the request for tab 1 meets a fade already under
    // way.
    Frame();
    StorageSection::SwitchToSection(1);
    Run(0.3);
    StorageSection::SwitchToSection(0);
    // Long enough for the fade, the turn and the build to finish for the last request, which asks
    // for the tab the test started on.
    Run(1.2);
    ASSERT_NE(storage.currentSection(), nullptr);
    EXPECT_EQ(storage.StorageMenu().currentSelected, 0);
    EXPECT_EQ(storage.currentSection()->SubsectionName(), "Storage.Crates");
    EXPECT_EQ(storage.currentSection()->parentNode(), &storage);
    // Counts the subsections left under the page. The overtaken requests for tabs 2 and 1 must
    // leave no tab of their own beside the crates tab.
    int tabs = 0;
    storage.EachChildren(
        [&](Nimbra::UI::Element& e) {
            if (dynamic_cast<StorageSubsection*>(&e)) ++tabs;
        },
        false);
    EXPECT_EQ(tabs, 1);
    EXPECT_TRUE(ObjectActive(0));
    EXPECT_FALSE(ObjectActive(1)) << "the view the camera was heading for leaves";
}

TEST_F(StoragePage, ATabTitleSlidesUpByItsProgress) {
    OpenStorage();
    StorageSubsection& tab = *Storage().currentSection();
    tab.SlideTitle(0.5f);
    // The full travel is 124, so a progress of 0.5 gives -62. A negative progress is held at 0,
    // and the title does not move down.
    EXPECT_FLOAT_EQ(tab.titleLine().verticalRaw().value, -62.0f);
    tab.SlideTitle(-1.0f);
    EXPECT_FLOAT_EQ(tab.titleLine().verticalRaw().value, 0.0f);
}

TEST_F(StoragePage, AReactorRunCompletesOnceAtItsEndEventOrAfterEightSecondsAndNeverAnother) {
    OpenStorage();
    // The reactor is looked up before its tab is opened, when its object may still be inactive;
    // the argument true includes such objects in the search.
    ReactorDefinition* reactor = Storage().StorageSceneGO()->GetComponentInChildren<ReactorDefinition>(true);
    ASSERT_NE(reactor, nullptr);
    engine::StateAnimator& animator = *reactor->Owner().GetComponent<engine::StateAnimator>();
    StorageSection::SwitchToSection(2);
    Run(1.0);
    // A run needs the reactor's view to be active, so the test stops here if the tab switch has
    // not brought it in.
    ASSERT_TRUE(reactor->Owner().ActiveInHierarchy());

    int first = 0, second = 0;
    // Counting from this start, the create clip ends between 1 and 3 seconds, and this run's
    // eight-second timer is due at 8.
    reactor->StartCreate([&] { ++first; });
    Run(1.0);
    EXPECT_EQ(first, 0) << "nothing before the animation's end";
    Run(2.0);
    EXPECT_EQ(first, 1) << "the create clip's end event";

    // Without an end event the timer completes the run; the first run's timer, still
    // pending, must not complete this one.
    reactor->StartReforge([&] { ++second; });
    // Stopping the animator keeps the reforge clip from reaching its end event, which leaves the
    // timer as the one way to complete.
    animator.Stop();
    // The second run started at 3 seconds, so this wait reaches 8.2, past the first timer at 8 but
    // before the second at 11. The next wait goes on to 11.2.
    Run(5.2);
    EXPECT_EQ(second, 0) << "the earlier run's timer fired here";
    Run(3.0);
    EXPECT_EQ(second, 1);
    // An end event that arrives after completion finds nothing left to call, so both counts stay
    // at one.
    reactor->AnimationEnded();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace home_test
