// Scrolling zones, sliders, the page carousel and animations, driven frame by frame.
#include "ui/support/UiFixture.h"

#include "ui/animation/CurveKeyFrames.h"
#include "ui/animation/KeyFrames.h"
#include "ui/controls/PageSlider.h"
#include "ui/controls/SimpleSlider.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/render/RenderObject.h"

namespace ui_test {
namespace {

using engine::TouchPhase;
using Controls = UiFixture;

TEST_F(Controls, ZoneScrollsSquashesAndSpringsBack) {
    Metrics::tapZoneSize = 10.0f;
    int scrolled = 0;
    auto zone = New<ScrollingZoneVertical>()
                    ->SetScrollingZoneSize(3000.0f)
                    .OnScrolling([&] { ++scrolled; })
                    .Size(Unit(500), Unit(1000))
                    .AppendToRoot()
                    .Ref();
    auto inside = New<TexturedRect>()->Size(Unit(100), Unit(100)).Top(Unit(400)).AppendTo(*zone).Ref();
    auto below = New<TexturedRect>()->Size(Unit(100), Unit(100)).Top(Unit(2500)).AppendTo(*zone).Ref();
    Frame();
    const float x = 100.0f, y0 = 900.0f;
    Frame({Finger(0, TouchPhase::Began, {x, y0})});
    Frame({Finger(0, TouchPhase::Moved, {x, y0 - 20})}); // the drag starts here
    Frame({Finger(0, TouchPhase::Moved, {x, y0 - 320})});
    EXPECT_FLOAT_EQ(zone->scrollOffset(), 300.0f);
    EXPECT_FLOAT_EQ(zone->scrollPercent(), 0.15f);
    EXPECT_GT(scrolled, 0);
    EXPECT_TRUE(inside->renderObject()->active);
    EXPECT_FALSE(below->renderObject()->active);

    // Past the end by one zone height: squashed to 90 % about the top edge.
    Frame({Finger(0, TouchPhase::Moved, {x, y0 - 20 - 3000})});
    EXPECT_EQ(zone->overscrollState(), Overscroll::positive);
    EXPECT_FLOAT_EQ(zone->scrollOffset(), 2000.0f);
    EXPECT_NEAR(zone->overscrollTansion(), 0.1f, 1e-6f);
    EXPECT_NEAR(inside->matrixMeshModif().y, 0.9f, 1e-6f);
    Frame({Finger(0, TouchPhase::Ended, {x, y0 - 20 - 3000})});
    GuiFrame::Current().deltaSeconds = 1.0f / 60.0f;
    // Back within a sixth of a second.
    for (int i = 0; i < 11; ++i)
        Frame();
    EXPECT_EQ(zone->overscrollState(), Overscroll::none);
    EXPECT_FALSE(zone->touchLocked());
    EXPECT_FLOAT_EQ(zone->scrollOffset(), 2000.0f);

    // No range to scroll over reads as 0, never as infinity.
    zone->scrollingZoneSize(0.0f);
    zone->SetScrolling(50.0f);
    EXPECT_EQ(zone->scrollPercent(), 0.0f);
}

TEST_F(Controls, ZoneLetsGoOfAFingerItNeverSawLift) {
    Metrics::tapZoneSize = 10.0f;
    auto zone = New<ScrollingZoneVertical>()->Size(Unit(500), Unit(1000)).AppendToRoot().Ref();
    zone->scrollingZoneSize(3000.0f);
    Frame();
    Frame({Finger(0, TouchPhase::Began, {100, 900})});
    Frame({Finger(0, TouchPhase::Moved, {100, 800})});
    EXPECT_TRUE(zone->touchLocked());
    Frame(); // the environment switched away: no lift ever comes
    EXPECT_FALSE(zone->touchLocked());
}

// The wheel moves the innermost zone under the pointer that can go that way, an
// eighth of its length a notch, and stops at its ends; from there, or across a zone's
// axis, it goes on to the zone around it.
TEST_F(Controls, WheelScrollsTheZoneUnderThePointer) {
    auto outer = New<ScrollingZoneVertical>()
                     ->SetScrollingZoneSize(3000.0f)
                     .Size(Unit(1000), Unit(1600))
                     .AppendToRoot()
                     .Ref();
    auto inner = New<ScrollingZoneVertical>()
                     ->SetScrollingZoneSize(1200.0f)
                     .Size(Unit(400), Unit(800))
                     .AppendTo(*outer)
                     .Ref();
    auto row = New<ScrollingZoneHorizontal>()
                   ->SetScrollingZoneSize(2000.0f)
                   .Size(Unit(1000), Unit(200))
                   .Top(Unit(1000))
                   .AppendTo(*outer)
                   .Ref();
    // A tile inside the inner zone: the wheel over it still reaches the zone.
    New<TexturedRect>()->Size(Unit(100), Unit(100)).Top(Unit(300)).AppendTo(*inner);
    Frame();
    auto wheel = [&](core::Vec2 at, core::Vec2 notches) {
        GuiFrame::Current().pointer = {at.x, static_cast<float>(kHeight) - at.y};
        GuiFrame::Current().wheel = notches;
        Frame();
        GuiFrame::Current().wheel = {};
    };
    const core::Vec2 overInner{50, 350}, overRow{500, 900}, overOuter{700, 300};
    struct Step {
        core::Vec2 at, notches;
        float inner, outer, row;
    };
    const Step steps[] = {
        {overInner, {0, 1}, 100, 0, 0},     // 800 / 8 a notch
        {overInner, {0, 2.5f}, 350, 0, 0},  // a touchpad's fractions add up
        {overInner, {0, 1}, 400, 0, 0},     // the end of its 400-pixel range
        {overInner, {0, 1}, 400, 200, 0},   // at its end: the zone around it moves
        {overInner, {0, -1}, 300, 200, 0},  // back up: the inner one again
        {overRow, {1, 0}, 300, 200, 125},   // sideways over the row moves the row
        {overRow, {0, 1}, 300, 400, 125},   // up and down over it goes to the outer zone
        {overOuter, {0, -10}, 300, 0, 125}, // never before the start
        {{1050, 300}, {0, 5}, 300, 0, 125}, // outside every zone: nothing moves
    };
    for (const Step& s : steps) {
        wheel(s.at, s.notches);
        EXPECT_FLOAT_EQ(inner->scrollOffset(), s.inner) << s.at.x << "," << s.at.y;
        EXPECT_FLOAT_EQ(outer->scrollOffset(), s.outer) << s.at.x << "," << s.at.y;
        EXPECT_FLOAT_EQ(row->scrollOffset(), s.row) << s.at.x << "," << s.at.y;
    }
    // A zone a finger holds keeps the content under the finger.
    Metrics::tapZoneSize = 10.0f;
    Frame({Finger(0, TouchPhase::Began, {50, 700})});
    Frame({Finger(0, TouchPhase::Moved, {50, 650})});
    const float held = inner->scrollOffset();
    GuiFrame::Current().pointer = {50.0f, static_cast<float>(kHeight) - 350.0f};
    GuiFrame::Current().wheel = {0, 1};
    Frame({Finger(0, TouchPhase::Moved, {50, 650})});
    GuiFrame::Current().wheel = {};
    EXPECT_FLOAT_EQ(inner->scrollOffset(), held);
}

TEST_F(Controls, ShortSliderStepsAndSurvivesRemovalMidDrag) {
    AtlasSprite sprite(engine::Texture::White(), {0, 1, 1, 0, UnitType::uv}, Unit(20.0f), Unit(20.0f));
    std::vector<int> changes;
    int completions = 0;
    auto slider = New<Advanced::ShortSlider>(0, 100, 0, true)
                      ->SetStretch(Unit(5), Unit(0), sprite, Unit(2))
                      .SetProgressBar(Unit(5), Unit(0), sprite, Unit(2))
                      .SetRunner(Unit(0), sprite)
                      .OnChange([&](int16_t v) { changes.push_back(v); })
                      .OnEditComplited([&](int16_t) { ++completions; })
                      .Width(Unit(1000))
                      .AppendToRoot()
                      .Ref();
    Frame();
    const float left = slider->v2Position().x, y = slider->v2Position().y + 5;
    // The slider follows the finger from the frame after it went down.
    Frame({Finger(0, TouchPhase::Began, {left + 374, y})});
    Frame({Finger(0, TouchPhase::Stationary, {left + 374, y})});
    Frame({Finger(0, TouchPhase::Moved, {left + 376, y})});
    Frame({Finger(0, TouchPhase::Moved, {left + 2000, y})});
    EXPECT_EQ(changes, (std::vector<int>{37, 38, 100}));
    EXPECT_TRUE(slider->fingerBuisy());
    slider->Remove();
    Frame({Finger(0, TouchPhase::Moved, {left + 10, y})});
    Frame({Finger(0, TouchPhase::Ended, {left + 10, y})});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(slider->fingerBuisy());
}

TEST_F(Controls, CarouselSlidesOneSwitchAtATime) {
    std::vector<std::string> log;
    auto pages = New<Advanced::PageSlider>(4)
                     ->OnPageChangingStarted([&](int p) { log.push_back("start " + std::to_string(p)); })
                     .OnPageChanged([&](int p) { log.push_back("end " + std::to_string(p)); })
                     .Size(Unit(500), Unit(500))
                     .AppendToRoot()
                     .Ref();
    pages->ShowPage(2);
    Frame();
    log.clear();
    GuiFrame::Current().deltaSeconds = 0.125f;
    pages->SwitchToPage(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start 3"}));
    pages->SwitchToPage(1); // ignored while the slide runs
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(log.size(), 1u);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start 3", "end 3"}));
    EXPECT_EQ(pages->curentPageIndex(), 3);
    EXPECT_EQ(pages->GetPage(3).left(), Unit(0.0f));
    EXPECT_FALSE(pages->GetPage(2).bVisible());

    // A cancelled drag outside any finger leaves the carousel free to switch again.
    pages->CancelDrag();
    for (int i = 0; i < 6; ++i)
        Frame();
    pages->SwitchToPage(0);
    EXPECT_EQ(log.back(), "start 0");
}

TEST_F(Controls, AnimationsQueueAndStop) {
    GuiFrame::Current().deltaSeconds = 0.25f;
    auto e = New<Rect>()->Left(Unit(0)).AppendToRoot().Ref();
    std::vector<int> done;
    e->Animate(1.0f, [&] { done.push_back(1); }, {core::Make<Animations::Left>(50.0f)})
        .Animate(1.0f, [&] { done.push_back(2); }, {core::Make<Animations::Left>(100.0f)});
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(e->left().value, 50.0f);
    EXPECT_EQ(done, std::vector<int>{1});
    Frame();
    EXPECT_FLOAT_EQ(e->left().value, 62.5f); // the second starts from where the first ended

    // A forced stop ends every queued animation in order; a callback stopping again does not loop.
    e->StopAnimation(false);
    done.clear();
    e->Animate(1.0f,
               [&] {
                   done.push_back(1);
                   e->StopAnimation(true);
               },
               {core::Make<Animations::Opacity>(0.0f)})
        .Animate(1.0f, [&] { done.push_back(2); }, {core::Make<Animations::Left>(10.0f)});
    e->StopAnimation(true);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(e->color().a, 0.0f);
    EXPECT_EQ(e->left().value, 10.0f);
    EXPECT_EQ(e->animation(), nullptr);

    // A veil fades in to its own opacity, not to opaque.
    auto veil = New<TransparentTexturedRect>(0.45f)->Size(Unit(10), Unit(10)).AppendToRoot().Hide().Ref();
    veil->FadeIn(0.5f);
    Frame();
    Frame();
    EXPECT_TRUE(veil->bVisible());
    EXPECT_FLOAT_EQ(veil->color().a, 0.45f);

    // Fades: out hides at the end; out on a hidden element does nothing.
    int faded = 0;
    e->SetOpacity(1.0f).FadeOut(0.5f, [&] { ++faded; });
    Frame();
    Frame();
    EXPECT_FALSE(e->bVisible());
    e->FadeOut(0.5f, [&] { ++faded; });
    Frame();
    Frame();
    EXPECT_EQ(faded, 1);
}

TEST_F(Controls, CurvesEaseAndDriveTheirKeysAndClipsCoverTheSubtree) {
    GuiFrame::Current().deltaSeconds = 0.25f;
    auto e = New<Rect>()->Size(Unit(100), Unit(100)).Left(Unit(0)).Top(Points(0)).AppendToRoot().Ref();
    // An ease in and out: a quarter of the time covers less than a quarter of the way.
    e->Animate(1.0f, core::AnimationCurve::EaseInOut(0, 0, 1, 1), {New<Animations::Left>(100.0f)});
    Frame();
    EXPECT_GT(e->left().value, 0.0f);
    EXPECT_LT(e->left().value, 25.0f);
    e->StopAnimation(false);

    // Curve keys write the curve's value as it stands, in the unit the offset had.
    const auto rise = core::AnimationCurve::Linear(0, 0, 1, 200);
    e->Animate(1.0f, {New<Animations::TopCustom>(rise), New<Animations::RotationCustom>(rise),
                      New<Animations::ScaleCustom>(core::AnimationCurve::Linear(0, 1, 1, 3), std::nullopt),
                      New<Animations::Opacity>(core::AnimationCurve::Linear(0, 1, 1, 0))});
    Frame();
    Frame();
    EXPECT_EQ(e->top(), Points(100.0f));
    EXPECT_FLOAT_EQ(e->rotationAngle(), 100.0f);
    EXPECT_EQ(e->scale(), core::Vec2(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(e->color().a, 0.5f);
    e->StopAnimation(false);

    // A clip animation narrows the element and every descendant with it.
    Frame();
    auto child = New<TexturedRect>()->Size(Unit(100), Unit(100)).AppendTo(*e).Ref();
    Frame();
    const StyleRect open = e->cropRect();
    const StyleRect closed{open.left, open.top, open.left + 20.0f, open.top + 10.0f, UnitType::pixel};
    e->Animate(1.0f, {New<Animations::CropRect>(open, closed)});
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FLOAT_EQ(e->cropRect().right, open.left + 20.0f);
    EXPECT_FLOAT_EQ(child->cropRect().right, open.left + 20.0f);
    EXPECT_FLOAT_EQ(child->cropRect().bottom, open.top + 10.0f);
}

} // namespace
} // namespace ui_test
