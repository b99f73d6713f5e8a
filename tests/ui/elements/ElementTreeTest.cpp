// Tree, units, layout and lifetime of elements.
#include "ui/support/UiFixture.h"

#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "ui/elements/Rect.h"
#include "ui/elements/WhenShown.h"

namespace ui_test {
namespace {

using namespace Nimbra::UI::literals;
using testing_support::ExpectLog;

using ElementTree = UiFixture;

TEST_F(ElementTree, RootCoversTheScreenAndPointsFollowItsHeight) {
    Frame();
    EXPECT_EQ(Root().v2Position(), core::Vec2(-1.0f, -1.0f));
    EXPECT_EQ(Root().v2Size(), core::Vec2(1082.0f, 1922.0f));
    EXPECT_NEAR(Metrics::pointScale, 0.7583f, 1e-4f);
    EXPECT_NEAR(Metrics::tapZoneSize, 38.4f, 1e-4f);

    // Width(100) is points; Width(Unit(100)) is pixels.
    auto points = New<Rect>()->Width(100).Height(Unit(50)).AppendToRoot().Ref();
    Frame();
    EXPECT_EQ(points->v2Size(), core::Vec2(76.0f, 50.0f));

    int changes = 0;
    CameraGUI::SetSizeChangedCallback([&] { ++changes; });
    CameraGUI::Update(540, 960);
    CameraGUI::Update(540, 960);
    EXPECT_EQ(changes, 1);
    Frame();
    EXPECT_EQ(points->v2Size(), core::Vec2(38.0f, 50.0f));
    EXPECT_EQ(Root().v2Size(), core::Vec2(542.0f, 962.0f));
}

TEST_F(ElementTree, PaddingInsetsThePercentBox) {
    auto parent = New<Rect>()->Size(Unit(300), Unit(100)).AppendToRoot().Ref();
    struct Case {
        const char* name;
        std::function<void(Rect&)> place;
        float x, width;
    };
    const Case cases[] = {
        {"left", [](Rect& r) { r.Left(Unit(0)); }, 10.0f, 280.0f},
        {"right", [](Rect& r) { r.Right(Unit(0)); }, 10.0f, 280.0f},
        // A centred child ignores the padding for its place but not its size.
        {"center", [](Rect& r) { r.Center(Unit(0)); }, 10.0f, 280.0f},
    };
    for (const Case& c : cases) {
        auto child =
            New<Rect>()->Width(100_pc).Height(Unit(20)).Padding({10, 0, 10, 0, UnitType::pixel}).Ref();
        c.place(*child);
        child->AppendTo(*parent);
        Frame();
        EXPECT_EQ(child->v2Size().x, c.width) << c.name;
        EXPECT_EQ(child->v2Position().x - parent->v2Position().x, c.x) << c.name;
        child->Remove();
    }
}

// An offset in a unit layout does not take is reported by its side and counts as 0.
TEST_F(ElementTree, OffsetsInUnitsLayoutRejectsCountAsZero) {
    auto parent = New<Rect>()->Size(Unit(300), Unit(200)).AppendToRoot().Ref();
    const Unit uv(7.0f, UnitType::uv);
    struct Case {
        const char* side;
        std::function<void(Rect&)> place;
        core::Vec2 at;
    };
    const Case cases[] = {
        {"left", [&](Rect& r) { r.Left(uv); }, {0, 0}},
        {"center", [&](Rect& r) { r.Center(uv); }, {140, 0}},
        {"right", [&](Rect& r) { r.Right(uv); }, {280, 0}},
        {"top", [&](Rect& r) { r.Top(uv); }, {0, 0}},
        {"middle", [&](Rect& r) { r.Middle(uv); }, {0, 90}},
        {"bottom", [&](Rect& r) { r.Bottom(uv); }, {0, 180}},
    };
    for (const Case& c : cases) {
        auto child = New<Rect>()->Size(Unit(20), Unit(20)).Ref();
        child->SetName("probe");
        c.place(*child);
        child->AppendTo(*parent);
        {
            ExpectLog warn(core::LogLevel::Warning,
                           std::string("GUI-> Invalid unit type for ") + c.side + " of element probe");
            Frame();
        }
        EXPECT_EQ(child->v2Position() - parent->v2Position(), c.at) << c.side;
        child->Remove();
    }
}

TEST_F(ElementTree, SizesRoundHalfToEvenAndScrollMovesChildren) {
    auto parent = New<Rect>()->Size(Unit(300), Unit(300)).AppendToRoot().Ref();
    auto a = New<Rect>()->Width(Unit(10.5f)).Height(Unit(11.5f)).AppendTo(*parent).Ref();
    Frame();
    EXPECT_EQ(a->v2Size(), core::Vec2(10.0f, 12.0f));
    const float y = a->v2Position().y;
    parent->SetScrollY(40.4f);
    Frame();
    EXPECT_EQ(parent->scrollY(), 40.0f);
    EXPECT_EQ(a->v2Position().y, y - 40.0f);
    EXPECT_EQ(a->curentZIndex(), 3);
}

// A scaled container shrinks its whole subtree about its corner: the children's
// clips and hit tests follow where they are drawn, at once and after a later change.
TEST_F(ElementTree, ScaleShrinksTheSubtreeAboutTheCorner) {
    auto box = New<Rect>()->Size(Unit(400), Unit(400)).Left(Unit(41)).Top(Unit(41)).AppendToRoot().Ref();
    auto child = New<Rect>()->Size(Unit(100), Unit(100)).Left(Unit(200)).Top(Unit(200)).AppendTo(*box).Ref();
    auto inner = New<Rect>()->Size(Unit(50), Unit(50)).Left(Unit(50)).Top(Unit(50)).AppendTo(*child).Ref();
    box->SetScale(core::Vec2(0.5f));
    Frame();
    // Layout stays unscaled; the screen is where the corner (40, 40) shrinks it to.
    EXPECT_EQ(child->v2Position(), core::Vec2(240.0f, 240.0f));
    EXPECT_EQ(child->ToScreen(child->v2Position()), core::Vec2(140.0f, 140.0f));
    EXPECT_EQ(child->cropRect(), StyleRect(140, 140, 190, 190, UnitType::points));
    EXPECT_EQ(inner->cropRect(), StyleRect(165, 165, 190, 190, UnitType::points));
    EXPECT_TRUE(inner->TestPoint({170.0f, 170.0f}));
    EXPECT_FALSE(inner->TestPoint({300.0f, 300.0f}));

    // Scales multiply down the tree, and a change after layout reaches the children.
    child->SetScale(core::Vec2(2.0f));
    Frame();
    EXPECT_EQ(child->cropRect(), StyleRect(140, 140, 240, 240, UnitType::points));
    EXPECT_EQ(inner->cropRect(), StyleRect(190, 190, 240, 240, UnitType::points));
    EXPECT_TRUE(inner->TestPoint({200.0f, 200.0f}));
    EXPECT_FALSE(inner->TestPoint({170.0f, 170.0f}));

    // A mirrored element clips its children to the side they are drawn on.
    auto mirrored = New<Rect>()->Size(Unit(100), Unit(50)).Left(Unit(501)).Top(Unit(1)).AppendToRoot().Ref();
    auto inside = New<Rect>()->Size(Unit(40), Unit(50)).Left(Unit(10)).AppendTo(*mirrored).Ref();
    mirrored->SetScale(core::Vec2(-1.0f, 1.0f));
    Frame();
    EXPECT_EQ(mirrored->cropRect(), StyleRect(400, 0, 500, 50, UnitType::points));
    EXPECT_EQ(inside->cropRect(), StyleRect(450, 0, 490, 50, UnitType::points));
    EXPECT_TRUE(inside->TestPoint({470.0f, 20.0f}));
}

TEST_F(ElementTree, OneAnchorPerAxisAndDerivedOffsetsInTheStoredUnit) {
    auto e = New<Rect>()->Size(Unit(100), Unit(100)).Left(10).Right(20).AppendToRoot().Ref();
    Frame();
    EXPECT_EQ(e->GetAlignH(), ElementAlignH::right);
    EXPECT_EQ(e->v2Position().x, std::floor(-1.0f + 1082.0f - 20.0f * Metrics::pointScale - 100.0f));
    // Read as a left offset in points, it converts back from pixels.
    const Unit left = e->left();
    EXPECT_EQ(left.type, UnitType::points);
    EXPECT_NEAR(left.value * Metrics::pointScale, e->v2Position().x + 1.0f, 1e-3f);
}

TEST_F(ElementTree, AppendMovesHidingFollowsTheParent) {
    auto a = New<Rect>()->AppendToRoot().Ref();
    auto b = New<Rect>()->AppendToRoot().Ref();
    auto child = New<Rect>()->SetName("child").AppendTo(*a).Ref();
    child->AppendTo(*b);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(child->parentNode(), b.Get());
    EXPECT_EQ(child->lastParent(), a.Get());

    b->Hide();
    auto late = New<Rect>()->AppendTo(*b).Ref();
    EXPECT_TRUE(late->bVisible());
    EXPECT_FALSE(late->realVisible());
    b->Show();
    EXPECT_TRUE(late->realVisible());
    EXPECT_EQ(Root()["child"], nullptr);
    EXPECT_EQ(b->GetChild("child"), child.Get());
}

// Work put off until an element is on screen runs once: when its hidden page is shown
// (inside the call, before the frame's layout), when it lands in a shown tree (before the
// GUI draws), at once when it is on screen already, and never for what is not shown.
TEST_F(ElementTree, WorkPutOffUntilShownRunsOnceWhenOnScreen) {
    std::vector<std::string> ran;
    auto note = [&ran](const char* what) { return [&ran, what] { ran.emplace_back(what); }; };
    auto page = New<Rect>()->AppendToRoot().Hide().Ref();
    // Made before it is placed, as a page builds its parts in its set-up.
    auto picture = New<Rect>()->Ref();
    WhenFirstShown(*picture, note("picture"));
    picture->AppendTo(*page);
    auto tab = New<Rect>()->Hide().AppendTo(*page).Ref();
    WhenFirstShown(*tab, note("hidden tab"));
    auto gone = New<Rect>()->AppendTo(*page).Ref();
    WhenFirstShown(*gone, note("gone"));
    // A tree built off the GUI and shown there is not on screen.
    auto loose = New<Rect>()->Ref();
    auto looseChild = New<Rect>()->AppendTo(*loose).Ref();
    WhenFirstShown(*looseChild, note("loose"));
    loose->Hide().Show();
    Frame();
    Frame();
    EXPECT_TRUE(ran.empty());

    gone->Remove();
    page->Show();
    EXPECT_EQ(ran, std::vector<std::string>{"picture"});
    page->Hide();
    page->Show();
    Frame();
    EXPECT_EQ(ran.size(), 1u);

    auto late = New<Rect>()->Ref();
    WhenFirstShown(*late, note("late"));
    late->AppendTo(*page);
    std::vector<engine::DrawItem> items;
    gui->CollectDrawItems(items);
    WhenFirstShown(*picture, note("shown already"));
    EXPECT_EQ(ran, (std::vector<std::string>{"picture", "late", "shown already"}));
    Frame();
    // The hidden tab and the loose tree wait; the removed element's work is gone.
    EXPECT_EQ(PendingShownWork(), 2);
    loose.Reset();
    looseChild.Reset();
    Frame();
    EXPECT_EQ(PendingShownWork(), 1);
}

// A recursive fade reaches the shown children and theirs; a hidden child keeps its
// subtree still.
TEST_F(ElementTree, RecursiveFadesStopAtHiddenChildren) {
    auto window = New<Rect>()->AppendToRoot().Ref();
    auto shown = New<Rect>()->AppendTo(*window).Ref();
    auto shownChild = New<Rect>()->AppendTo(*shown).Ref();
    auto hidden = New<Rect>()->Hide().AppendTo(*window).Ref();
    auto hiddenChild = New<Rect>()->AppendTo(*hidden).Ref();

    window->FadeInRecursively(0.5f);
    EXPECT_NE(window->animation(), nullptr);
    EXPECT_NE(shownChild->animation(), nullptr);
    EXPECT_EQ(hidden->animation(), nullptr);
    EXPECT_EQ(hiddenChild->animation(), nullptr);
    window->StopAnimation(true);
    shown->StopAnimation(true);
    shownChild->StopAnimation(true);
    shown->FadeOutRecursively(0.5f);
    shown->StopAnimation(true);
    shownChild->StopAnimation(true);
    EXPECT_FALSE(shown->bVisible());
    EXPECT_TRUE(shownChild->bVisible());
    EXPECT_EQ(shownChild->color().a, 0.0f);
}

TEST_F(ElementTree, RemovedElementsStayReadableAndHarmless) {
    auto window = New<Rect>()->SetName("window").AppendToRoot().Ref();
    auto label = New<Rect>()->SetId("label").AppendTo(*window).Ref();
    window->Remove();
    EXPECT_TRUE(label->IsRemoved());
    EXPECT_EQ(gui->GetElementById("label"), nullptr);

    // A second removal is reported to analytics and otherwise ignored.
    const size_t before = Nimbra::Statistic::MetricsController::Queued().size();
    window->Remove();
    EXPECT_EQ(Nimbra::Statistic::MetricsController::Queued().size(), before + 1);

    // Appending onto a removed parent removes the child.
    auto orphan = New<Rect>()->Ref();
    orphan->AppendTo(*window);
    EXPECT_TRUE(orphan->IsRemoved());
    Frame();
    EXPECT_EQ(window->parentNode(), nullptr);
    EXPECT_EQ(window->lastParent(), &Root());
}

TEST_F(ElementTree, DuplicateIdKeepsTheFirstAndWarns) {
    auto a = New<Rect>()->SetId("x").AppendToRoot().Ref();
    ExpectLog warn(core::LogLevel::Warning, "alrady contain gui element with id x");
    auto b = New<Rect>()->SetId("x").AppendToRoot().Ref();
    EXPECT_EQ(gui->GetElementById("x"), a.Get());
}

TEST_F(ElementTree, UnitTextAndAttributes) {
    EXPECT_EQ(Unit(12.5f, UnitType::percent).ToStyleString(), "12.500%");
    EXPECT_EQ(Unit(3.0f, UnitType::points).ToStyleString(), "3.000");
    EXPECT_EQ(Unit::Parse("4sh"), Unit(4.0f, UnitType::screenHeight));
    EXPECT_EQ(Unit::Parse("auto").type, UnitType::automatic);

    auto e = New<Rect>()->SetAttribute("count", 3).SetAttribute("flag").Ref();
    EXPECT_EQ(e->GetAttribute<int>("count"), 3);
    EXPECT_TRUE(e->GetAttribute<bool>("flag"));
    EXPECT_THROW(e->GetAttribute<float>("count"), std::invalid_argument);
    EXPECT_THROW(e->GetAttribute<int>("missing"), std::out_of_range);
}

} // namespace
} // namespace ui_test
