// The journey map page over the baked scope: every level of the chapter has its
// icon, drags move the camera within its limits, taps find the icon under them, and
// the icons follow their levels' openings and unlocked difficulties.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "engine/animation/StateAnimator.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/home/map/IconsEventhandler.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapIconParts.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapScroller.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/map/MedalScaleDescripter.h"
#include "presentation/home/offers/OfferButton.h"
#include "presentation/home/offers/OffersBlock.h"
#include "presentation/home/shell/HomeLinks.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using Tarvok::Progress::JourneyLevelProgress;
using JourneyMap = HomeFixture;

// The chapter whose levels the map's icons stand for. The profile must hold at least one chapter,
// since front() on an empty list is undefined.
const Tarvok::Progress::Chapter& FirstChapter(Tarvok::Progress::GameProgress& profile) {
    return profile.Journey().Chapters().front();
}

// The GUI point over a point of the map, or an icon, through the map camera.
core::Vec2 OnScreen(const MapScopeDescripter& scope, const core::Vec3& world) {
    // The viewport's y runs up from the bottom and the GUI's runs down from the top, hence the
    // flip. On a GUI of 540 by 1170, viewport (0.5, 0.25) becomes (270, 877.5).
    const core::Vec3 v = scope.camera()->WorldToViewport(world);
    return {v.x * float(Nimbra::UI::CameraGUI::width()),
            (1.0f - v.y) * float(Nimbra::UI::CameraGUI::height())};
}
core::Vec2 OnScreen(const MapScopeDescripter& scope, const MapIconDescripter& icon) {
    return OnScreen(scope, icon.Owner().Position());
}

// Icons are matched to levels by index, so their order in the scope has to be the chapter's order,
// and they must point at the very progress objects of the profile.
TEST_F(JourneyMap, EveryLevelOfTheChapterHasAnIconSpacedForItsTapRadius) {
    OpenHome();
    MapScopeDescripter* scope = Map().scope();
    ASSERT_NE(scope, nullptr);
    const auto& levels = FirstChapter(Profile()).Levels();
    ASSERT_EQ(scope->icons().size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        MapIconDescripter* icon = scope->icons()[i].Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Level(), levels[i].Get()) << icon->LevelID();
        // Each pair is measured once, on x and z only, because the map lies flat in that plane.
        // Two tap radii between centres keep the tap circles from overlapping, so one tap cannot
        // mean two icons.
        for (size_t j = 0; j < i; ++j) {
            const core::Vec3 a = icon->Owner().Position(), b = scope->icons()[j].Get()->Owner().Position();
            EXPECT_GE(glm::distance(core::Vec2(a.x, a.z), core::Vec2(b.x, b.z)),
                      2 * IconsEventhandler::kTapRadius)
                << icon->LevelID() << " and " << scope->icons()[j].Get()->LevelID();
        }
    }
    EXPECT_TRUE(Map().mapGO()->ActiveInHierarchy()) << "the shown page draws its scope";
    Screen().SwitchToPage(HomeScreen::Hangar);
    Run(0.6);
    EXPECT_FALSE(Map().mapGO()->ActiveInHierarchy()) << "a hidden page draws nothing";
}

TEST_F(JourneyMap, DragsMoveTheCameraAlongTheChapterWithinItsLimits) {
    OpenHome();
    MapScroller& scroller = *Map().scope()->scroller();
    // The scroller moves the camera's parent and not the camera itself, so the holder's local
    // position is what has to change.
    engine::SceneObject& holder = *Map().scope()->camera()->Owner().Parent();
    const core::Vec3 start = holder.LocalPosition();
    scroller.MoveCamera({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(scroller.CameraOffset(), 0.0f) << "sideways moves nothing";
    // A positive z takes the offset down from 0 towards the far limit. Five units is more than the
    // chapter allows, so the move is cut off there.
    scroller.MoveCamera({0.0f, 0.0f, 5.0f});
    EXPECT_FLOAT_EQ(scroller.CameraOffset(), scroller.FarLimit());
    EXPECT_FLOAT_EQ(holder.LocalPosition().z, start.z + scroller.FarLimit());
    // There the chapter's last icon stands whole above the pilot path bar.
    const MapIconDescripter& last = *Map().scope()->icons().back().Get();
    // Lower z is lower on the screen, so the icon's lowest point is its centre less kIconReach on
    // z.
    const core::Vec3 foot = last.Owner().Position() - core::Vec3(0.0f, 0.0f, MapScopeDescripter::kIconReach);
    // The 29 is in layout points and needs pointScale to be compared with a position on the
    // screen.
    const float barTop = Map().pathBlock().v2Position().y + 29.0f * Nimbra::UI::Metrics::pointScale;
    EXPECT_LT(OnScreen(*Map().scope(), foot).y, barTop)
        << "the last icon's medals lie under the pilot path bar";
    // The part of the earlier move that went past the limit must not be remembered. If it were,
    // this half unit would be spent on the excess and the camera would stand still.
    scroller.MoveCamera({0.0f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(scroller.CameraOffset(), scroller.FarLimit() + 0.5f) << "dragging back moves at once";
    scroller.MoveCamera({0.0f, 0.0f, -5.0f});
    EXPECT_FLOAT_EQ(scroller.CameraOffset(), scroller.NearLimit());

    // A finger pulling the map down the screen shows what lies ahead of it.
    scroller.MoveCamera({0.0f, 0.0f, 0.5f});
    // The half unit moved just above matters: a pull down the screen raises the offset, and at the
    // near limit there would be no room left for it to rise.
    const float before = scroller.CameraOffset();
    const core::Vec2 at{290.0f, 500.0f};
    Frame({Finger(0, engine::TouchPhase::Began, at)});
    // Six moves of 25 pixels, 150 in all, and the finger lifts where the last one ended, so the
    // release adds no movement of its own.
    for (int i = 1; i <= 6; ++i)
        Frame({Finger(0, engine::TouchPhase::Moved, at + core::Vec2(0.0f, 25.0f * float(i)))});
    Frame({Finger(0, engine::TouchPhase::Ended, at + core::Vec2(0.0f, 150.0f))});
    EXPECT_GT(scroller.CameraOffset(), before);
}

TEST_F(JourneyMap, ATapOnAnIconOpensItsLevelLockedOrNot) {
    OpenHome();
    MapScopeDescripter& scope = *Map().scope();
    MapIconDescripter& second = *scope.icons()[1].Get();
    // The test means something only while this level is locked, so that is asserted before the
    // tap.
    ASSERT_FALSE(second.Level()->Opened.Value());
    Tap(OnScreen(scope, second));
    Run(0.3);
    auto* window = dynamic_cast<Tarvok::GUI::Components::SelectMissionWindow*>(
        Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(window, nullptr) << "the tap opens the level's mission window";
    // Addresses are compared, so the window must show this level's own progress object and not
    // merely one with equal values.
    EXPECT_EQ(&window->progress(), second.Level());
    // Between two icons, nothing.
    const core::Vec2 mid = (OnScreen(scope, second) + OnScreen(scope, *scope.icons()[2].Get())) * 0.5f;
    // The mission window is still open here, so the handler is asked directly instead of through
    // another tap.
    EXPECT_EQ(scope.iconEvents()->Reycast(mid), nullptr);
}

TEST_F(JourneyMap, IconsFollowTheirLevelsAndOpenOnceWhenAnEarlierLockLifts) {
    OpenHome();
    MapScopeDescripter& scope = *Map().scope();
    // Reads the part's own switch, whatever its parents' state. The part has to exist under Body,
    // as the result of Find is used unchecked.
    auto body = [](MapIconDescripter& icon, const char* part) {
        return icon.Owner().Find(std::string("Body/") + part)->ActiveSelf();
    };
    MapIconDescripter& first = *scope.icons()[0].Get();
    MapIconDescripter& second = *scope.icons()[1].Get();
    auto* animator = second.Owner().GetComponent<engine::StateAnimator>();
    EXPECT_TRUE(body(first, "opened"));
    EXPECT_FALSE(body(first, "locked"));
    // A level that was open before the map was built rests in "opened" and does not play its
    // opening.
    EXPECT_EQ(first.Owner().GetComponent<engine::StateAnimator>()->CurrentState(), "opened");
    EXPECT_FALSE(body(second, "opened"));
    EXPECT_EQ(animator->CurrentState(), "closed");
    EXPECT_FALSE(second.Owner().Find("Medals/row0")->ActiveSelf()) << "a locked level shows no medals";

    JourneyLevelProgress& level = *second.Level();
    // No frame runs between this change and the checks below, so the icon has to follow the level
    // within the Set call itself. That is also why the animator is still found in "opening".
    level.Opened.Set(true);
    EXPECT_TRUE(body(second, "opened"));
    EXPECT_EQ(animator->CurrentState(), "opening");
    EXPECT_TRUE(second.Owner().Find("Medals/row0")->ActiveSelf());
    EXPECT_FALSE(second.Owner().Find("Medals/row1")->ActiveSelf());
    // Each difficulty has its own medal row, row0 for Normal and row1 for Medium, and unlocking
    // one must not reveal the next.
    level.GetDifficultyProgress(Tarvok::Model::Difficulty::Medium).Unlocked.Set(true);
    EXPECT_TRUE(second.Owner().Find("Medals/row1")->ActiveSelf());
    EXPECT_FALSE(second.Owner().Find("Medals/row2")->ActiveSelf());

    auto& normal = level.GetDifficultyProgress(Tarvok::Model::Difficulty::Normal);
    // The NoHit medal sits in slot task2 of its row. Slot task0 is checked too, so that filling
    // the whole row would not pass.
    normal.CompliteTask(Tarvok::Progress::TaskID::NoHit);
    EXPECT_TRUE(second.Owner().Find("Medals/row0/task2/full")->ActiveSelf());
    EXPECT_FALSE(second.Owner().Find("Medals/row0/task0/full")->ActiveSelf());
}

TEST_F(JourneyMap, TheMedalScaleFollowsTheTotalAndCompressesLongTotals) {
    OpenHome();
    engine::SceneObject& root = *Map().mapGO();
    auto* scale = root.GetComponentInChildren<MedalScaleDescripter>(true);
    ASSERT_NE(scale, nullptr) << "the map scope carries a medal scale";
    ASSERT_NE(scale->medalsCount(), nullptr);
    EXPECT_TRUE(scale->enableAnimation());
    EXPECT_EQ(scale->medalsCount()->text(), "0") << "bound to the total, not the placeholder";
    engine::SceneObject& bar = *scale->_bar.Get();
    engine::SceneObject& arrow = *scale->_arrow.Get();
    engine::Material& ticks = *scale->_scaleRenderer.Get()->SharedMaterial();
    engine::Material& fill = *scale->_barRenderer.Get()->SharedMaterial();
    // Texture scales above 1 tile the picture only when it wraps by repeating; a clamped one would
    // smear its edge along the bar.
    EXPECT_EQ(fill.MainTexture()->Wrap(), engine::TextureWrap::Repeat);

    struct Case {
        int medals;
        float length, tickRepeats;
    };
    // The cases sit on both sides of each step in the compression. Length is the total divided by
    // the tick repeats: 18 / 1 = 18, 19 / 2 = 9.5, 40 / 2 = 20 and 41 / 3 = 13.67. So one medal
    // more can make the bar shorter.
    for (const Case c :
         {Case{18, 18.0f, 1.0f}, Case{19, 9.5f, 2.0f}, Case{40, 20.0f, 2.0f}, Case{41, 41.0f / 3.0f, 3.0f}}) {
        scale->ProcessMedalCount(c.medals);
        EXPECT_FLOAT_EQ(bar.LocalScale().z, c.length) << c.medals;
        // The arrow stays at the bar's tip, and as the count hangs on the arrow, it moves with it.
        EXPECT_FLOAT_EQ(arrow.LocalPosition().z, c.length * MedalScaleDescripter::kMedalLength) << c.medals;
        EXPECT_FLOAT_EQ(ticks.GetTextureScale("_MainTex").y, c.tickRepeats) << c.medals;
        // The fill repeats once for each medal however far the bar is compressed: at 19 medals, 19
        // repeats share a length of 9.5.
        EXPECT_FLOAT_EQ(fill.GetTextureScale("_MainTex").y, float(c.medals)) << c.medals;
        EXPECT_EQ(scale->medalsCount()->text(), std::to_string(c.medals));
    }

    // A medal earned moves the scale at once.
    FirstChapter(Profile())
        .Levels()
        .at(0)
        ->GetDifficultyProgress(Tarvok::Model::Difficulty::Normal)
        .CompliteTask(Tarvok::Progress::TaskID::NoHit);
    // The loop left 41 on the scale without touching the profile, so matching the journey's total
    // shows that the scale listens to the profile.
    EXPECT_EQ(scale->medalsCount()->text(), std::to_string(Profile().Journey().MedalsCount().Value()));
    // The bar's length equals the total here only because so small a total is not compressed.
    EXPECT_FLOAT_EQ(bar.LocalScale().z, float(Profile().Journey().MedalsCount().Value()));
}

TEST_F(JourneyMap, WithoutAStorePageTheMapAsksNoRating) {
    // A finished difficulty on the second level is what makes the rating request due, as the next
    // line confirms.
    FirstChapter(Profile()).Levels()[1]->Difficuties()[0]->Complited.Set(true);
    ASSERT_TRUE(Profile().Metadata().Rate().NeedShowRequest());
    OpenHome();
    Run(0.2);
    // Leaving and coming back gives the map its second show, the one on which a request would
    // appear. Checking the first show alone would prove nothing.
    Screen().SwitchToPage(HomeScreen::Hangar);
    Run(0.6);
    Screen().SwitchToPage(HomeScreen::Map);
    Run(0.6);
    EXPECT_TRUE(Tarvok::GUI::Components::PopUpWindow::isSafeToOpen());
    EXPECT_TRUE(Profile().Metadata().Rate().NeedShowRequest()) << "kept for a game with a store page";
}

// A screen box around what a point set of the map covers.
struct Box {
    // The box starts inside out, so the first point added becomes both corners, and a box with no
    // points overlaps nothing.
    core::Vec2 low{1e9f}, high{-1e9f};
    void Add(core::Vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: spans 0 to 10
    // and 10 to 20 fail on 10 < 10.
    bool Overlaps(const Box& o) const {
        return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
    }
};

// The hexagonal pad of an icon, pointed to the sides, as the map draws it: its corners
// on the screen, in order round it.
std::vector<core::Vec2> IconOutline(const MapScopeDescripter& scope, const MapIconDescripter& icon) {
    // Half sizes in map units, from the centre to a side corner and to a flat edge. They fit a
    // regular hexagon, as 0.197 times 0.866 is about 0.17.
    constexpr float kAcross = 0.197f, kAlong = 0.17f;
    const core::Vec3 c = icon.Owner().Position();
    std::vector<core::Vec2> outline;
    // The order matters, because Distance joins each corner to the next; shuffled corners would
    // give edges that cut across the pad.
    for (core::Vec3 corner : {core::Vec3(-kAcross, 0, 0), core::Vec3(-kAcross / 2, 0, kAlong),
                              core::Vec3(kAcross / 2, 0, kAlong), core::Vec3(kAcross, 0, 0),
                              core::Vec3(kAcross / 2, 0, -kAlong), core::Vec3(-kAcross / 2, 0, -kAlong)})
        outline.push_back(OnScreen(scope, c + corner));
    return outline;
}

// The upright box around the pad also covers the empty corners outside the hexagon, so whatever
// clears the box clears the pad as well.
Box IconBox(const MapScopeDescripter& scope, const MapIconDescripter& icon) {
    Box box;
    for (core::Vec2 corner : IconOutline(scope, icon))
        box.Add(corner);
    return box;
}

// How far a point lies from the outline's nearest edge (the outline's inside counts too).
float Distance(core::Vec2 point, const std::vector<core::Vec2>& outline) {
    float nearest = 1e9f;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner back to the first and closes the outline.
        const core::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The point's projection on the edge as a fraction of its length, held to the edge's ends.
        // For an edge from (0, 0) to (10, 0) and the point (13, 4) it is 1.3, cut to 1, which
        // gives a distance of 5; without the clamp it would be 4.
        const float t = glm::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, a + (b - a) * t));
    }
    return nearest;
}

// The medal count's text, hung on the scale's arrow: a line of its glyph height in the
// middle of its one-unit box.
Box CountBox(const MapScopeDescripter& scope, const Nimbra::UI::Label& label) {
    // The factors apply from right to left: the label's y is flipped, since text runs down and the
    // world's y runs up, then it is turned, moved to its local position and carried along by the
    // object it hangs on.
    const core::Mat4 placed = glm::translate(label.attachedTo()->LocalToWorld(), label.localPosition3d()) *
                              glm::mat4_cast(label.worldRotation()) *
                              glm::scale(core::Mat4(1.0f), core::Vec3(1.0f, -1.0f, 1.0f));
    Box box;
    // A patch 0.3 wide centred on 0.5 and 0.3 high, which the flip turns downwards. The fourth
    // component of 1 lets the matrix's translation take effect.
    for (core::Vec2 corner :
         {core::Vec2(0.35f, 0.0f), core::Vec2(0.65f, 0.0f), core::Vec2(0.35f, 0.3f), core::Vec2(0.65f, 0.3f)})
        box.Add(OnScreen(scope, core::Vec3(placed * core::Vec4(corner, 0.0f, 1.0f))));
    return box;
}

TEST_F(JourneyMap, TheMedalCountAndTheOfferButtonsLeaveTheIconsClear) {
    for (const char* name : {"noviceEngineer", "notEnoughGold", "condorJet", "vipPilot"}) {
        Tarvok::Progress::OffersSection& offers = Profile().Store().OffersSection();
        // Fired before the home screen opens, so that the map is built with the offers in place.
        // One already active is left alone and does not appear twice.
        if (!offers.GetByName(name)) offers.Fire(*offers.GetPrefabByName(name));
    }
    OpenHome();
    Run(0.5);
    MapScopeDescripter& scope = *Map().scope();
    auto* scale = Map().mapGO()->GetComponentInChildren<MedalScaleDescripter>(true);
    ASSERT_NE(scale, nullptr);
    // Every total the chapter can hold walks the count down the scale past the icons.
    const int most = static_cast<int>(scope.icons().size()) * 16;
    // Checking just the first and last totals would not do, because compression sends the count
    // back up the scale: from length 18 at 18 medals to 9.5 at 19.
    for (int medals = 0; medals <= most; ++medals) {
        scale->ProcessMedalCount(medals);
        const Box count = CountBox(scope, *scale->medalsCount());
        for (const auto& icon : scope.icons())
            EXPECT_FALSE(count.Overlaps(IconBox(scope, *icon.Get())))
                << "the count of " << medals << " medals lies on " << icon.Get()->LevelID();
    }
    // The offers on both sides of the page, as round as their pictures, as the map opens.
    int buttons = 0;
    // The camera has not been moved, so the icons are measured where the player first sees them.
    for (OffersBlock* block : {&Map().timedOffers(), &Map().untimedOffers()})
        for (const auto& button : block->buttons()) {
            ++buttons;
            const Nimbra::UI::Element& picture = *button->icon();
            // An element's position is its top left corner, so half its size leads to the middle.
            const core::Vec2 centre = picture.v2Position() + picture.v2Size() * 0.5f;
            // The round badge fills four fifths of its picture.
            const float radius = picture.v2Size().x * 0.4f;
            for (const auto& icon : scope.icons())
                EXPECT_GE(Distance(centre, IconOutline(scope, *icon.Get())), radius)
                    << "an offer covers " << icon.Get()->LevelID();
        }
    // Without this count the loops above would pass with no buttons to check.
    EXPECT_EQ(buttons, 4);
}

TEST_F(JourneyMap, TheRateRequestWaitsForTheMapsSecondShow) {
    // The store address is what sets this test apart from the one without a store page; the
    // finished difficulty is the same.
    Tarvok::GUI::KitServices::Get().storeAddress = "https://store.test/tarvok";
    FirstChapter(Profile()).Levels()[1]->Difficuties()[0]->Complited.Set(true);
    ASSERT_TRUE(Profile().Metadata().Rate().NeedShowRequest());
    OpenHome();
    Run(0.2);
    EXPECT_TRUE(Tarvok::GUI::Components::PopUpWindow::isSafeToOpen()) << "not on the first show";
    Screen().SwitchToPage(HomeScreen::Hangar);
    Run(0.6);
    Screen().SwitchToPage(HomeScreen::Map);
    Run(0.6);
    // A pop-up is open now, which is why another may not be opened.
    EXPECT_FALSE(Tarvok::GUI::Components::PopUpWindow::isSafeToOpen());
    // The request is closed and given time to go before the profile is asked again.
    Tarvok::GUI::Components::PopUpWindow::CloseAll();
    Run(0.5);
    EXPECT_FALSE(Profile().Metadata().Rate().NeedShowRequest()) << "closing it puts the request off";
}

TEST_F(JourneyMap, AnIconOfAnotherChapterStopsTheBinding) {
    // A bare scope built by hand, with just the camera and one icon, so each binding error can be
    // provoked alone.
    auto root = engine::SceneObject::Create("Scope");
    auto holder = engine::SceneObject::Create("CameraHolder", root.Get());
    engine::SceneObject::Create("Camera", holder.Get())->AddComponent<engine::Camera>();
    auto& scope = root->AddComponent<MapScopeDescripter>();
    // The weak reference does not keep the holder alive; its place under the root does that.
    scope._cameraHolder = core::Weak<engine::SceneObject>(holder.Get());
    auto icon = engine::SceneObject::Create("Icon", root.Get());
    auto& descripter = icon->AddComponent<MapIconDescripter>();
    descripter._levelID = "company_2_01";
    try {
        // FAIL records a failure and returns without throwing, so the catch below cannot swallow
        // it. An exception of another type would also fail the test.
        scope.BindData();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown level company_2_01");
    }
    // With an ID the chapter does know, binding gets past the level lookup and stops at the next
    // need, the icon's body, which this bare icon lacks.
    descripter._levelID = "company_1_01";
    try {
        scope.BindIcons();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Map icon have not MapIconBodyDescripter");
    }
    // Destroying the root takes its children with it, so nothing of this scope is left for later
    // tests.
    engine::Destroy(*root);
}

} // namespace
} // namespace home_test
