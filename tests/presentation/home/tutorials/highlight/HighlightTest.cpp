// The tutorial overlay: the hole it cuts around its target, the touches it lets
// through, how it follows a moving target and lets go of a removed one, and the
// message box and arrow of the dialog, which keep off what the step does not point at.
#include "presentation/kit/support/KitFixture.h"

#include "engine/render/Texture.h"
#include "presentation/home/tutorials/highlight/Arrow.h"
#include "presentation/home/tutorials/highlight/ScreenRects.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/home/tutorials/highlight/TutorialHint.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "support/LogGuard.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <cmath>
#include <stdexcept>

namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Tutorial;

struct Highlight : kit_test::KitFixture {
    void SetUp() override {
        KitFixture::SetUp();
        if (IsSkipped()) return;
        // Points are pixels here, so the figures below read as they are written.
        savedScale = UI::Metrics::pointScale;
        UI::Metrics::pointScale = 1.0f;
        below = UI::New<UI::Rect>()
                    ->Style("width:100%;height:100%;z-index:5;")
                    .SetName("below")
                    .AppendToRoot()
                    .Ref();
        below->onTap.Connect([this](UI::Element&, UI::Event&) { ++belowTaps; });
        target = UI::New<UI::Rect>()
                     ->Style("left:100px;top:400px;width:300px;height:200px;z-index:10;")
                     .SetName("target")
                     .AppendToRoot()
                     .Ref();
        target->onTap.Connect([this](UI::Element&, UI::Event&) { ++targetTaps; });
        Frame();
    }
    void TearDown() override {
        UI::Metrics::pointScale = savedScale;
        KitFixture::TearDown();
    }

    core::Ref<TutorialDialog> Dialog(float position = 300.0f) {
        auto dialog = UI::New<TutorialDialog>(target.Get(), "tutorial.equip.install", position);
        dialog->SetOverlayType(HighlighterOverlay::visible);
        Frame();
        return dialog;
    }

    float savedScale = 1.0f;
    core::Ref<UI::Rect> below, target;
    int belowTaps = 0, targetTaps = 0;
};

TEST_F(Highlight, TheHoleIsTheTargetInsetByThePaddingWithTheSoftBandOutside) {
    auto dialog = Dialog();
    // GUI pixels count from the root's corner.
    const core::Vec2 o = Gui().RootNode().v2Position();
    const ElementHighliter::LayoutData& l = dialog->Layout();
    EXPECT_FLOAT_EQ(l.LeftInner - o.x, 150.0f);
    EXPECT_FLOAT_EQ(l.TopInner - o.y, 450.0f);
    EXPECT_FLOAT_EQ(l.RightInner - o.x, 350.0f);
    EXPECT_FLOAT_EQ(l.BottomInner - o.y, 550.0f);
    EXPECT_FLOAT_EQ(l.LeftOuter - o.x, -100.0f);
    EXPECT_FLOAT_EQ(l.TopOuter - o.y, 200.0f);
    EXPECT_FLOAT_EQ(l.RightOuter - o.x, 600.0f);
    EXPECT_FLOAT_EQ(l.BottomOuter - o.y, 800.0f);

    // Columns and rows of the grid run from the overlay's edges through the band and the hole.
    ASSERT_EQ(dialog->v2Position(), o);
    const auto& v = dialog->Vertices();
    const float xs[6] = {0.0f, -100.0f, 150.0f, 350.0f, 600.0f, dialog->v2Size().x};
    const float ys[6] = {0.0f, 200.0f, 450.0f, 550.0f, 800.0f, dialog->v2Size().y};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_FLOAT_EQ(v[static_cast<size_t>(r * 6 + c)].x, xs[c]) << r << "," << c;
            EXPECT_FLOAT_EQ(v[static_cast<size_t>(r * 6 + c)].y, ys[r]) << r << "," << c;
        }

    // 48 triangles; none of them uses the centre cell's four corners together.
    const auto& tris = ElementHighliter::Triangles();
    ASSERT_EQ(tris.size(), 144u);
    for (size_t t = 0; t < tris.size(); t += 3) {
        int corners = 0;
        for (size_t k = 0; k < 3; ++k)
            corners += tris[t + k] == 14 || tris[t + k] == 15 || tris[t + k] == 20 || tris[t + k] == 21;
        EXPECT_LT(corners, 3) << "triangle " << t / 3 << " covers the hole";
    }
    // The outer cells show the sprite's edge; the band stretches its border.
    const auto& uv = dialog->Uvs();
    EXPECT_FLOAT_EQ(uv[0].x, uv[1].x);
    EXPECT_LT(uv[1].x, uv[2].x);
    EXPECT_GT(uv[6].y, uv[12].y) << "texture rows run bottom up";
    // Its edge colour is read inside the sprite on all four sides, where the filter
    // cannot reach the atlas's clear padding (which left the outer cells lighter).
    const UI::AtlasSprite soft = UI::Atlas::Sprite("main", "tutorial.highlight.soft");
    const float halfU = 0.5f / static_cast<float>(soft.Texture->Width());
    const float halfV = 0.5f / static_cast<float>(soft.Texture->Height());
    EXPECT_GE(uv[0].x, soft.Uv.left + halfU);
    EXPECT_LE(uv[5].x, soft.Uv.right - halfU);
    EXPECT_LE(uv[0].y, soft.Uv.top - halfV);
    EXPECT_GE(uv[30].y, soft.Uv.bottom + halfV);
}

TEST_F(Highlight, OnlyTheTargetTakesTouchesAndTheTransparentKindTakesThemAll) {
    auto dialog = Dialog();
    Tap({250.0f, 500.0f});
    EXPECT_EQ(targetTaps, 1);
    // Inside the target's frame but off the hole, and far away: both blocked.
    for (core::Vec2 p : {core::Vec2(110.0f, 410.0f), core::Vec2(500.0f, 1100.0f), core::Vec2(20.0f, 20.0f)})
        Tap(p);
    EXPECT_EQ(targetTaps, 2) << "the target's own hit test decides, not the hole";
    EXPECT_EQ(belowTaps, 0);

    dialog->SetOverlayType(HighlighterOverlay::transparent);
    EXPECT_FLOAT_EQ(dialog->color().a, 0.0f);
    EXPECT_FALSE(dialog->messageCanvas().bVisible());
    Tap({250.0f, 500.0f});
    EXPECT_EQ(targetTaps, 2);
    EXPECT_EQ(belowTaps, 0);
}

TEST_F(Highlight, AMovedTargetMovesTheHoleAndTheArrowOnTheNextFrame) {
    auto dialog = Dialog();
    int rebuilds = 0;
    dialog->OnMeshRebuilded.Connect([&] { ++rebuilds; });
    Run(0.1);
    EXPECT_EQ(rebuilds, 0) << "a still target costs no rebuild";
    const core::Vec2 o = Gui().RootNode().v2Position();
    // Above the target's top by the lift and by the arrow's bob.
    const float lift = 25.0f + Arrow::kAmplitudeOfHeight * UI::Metrics::screenHeight;
    EXPECT_FLOAT_EQ(dialog->arrow().v2Position().x - o.x, 250.0f);
    EXPECT_NEAR(dialog->arrow().v2Position().y - o.y, 400.0f - lift, 1.0f);

    target->Style("left:40px;top:700px;");
    Frame();
    Frame();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FLOAT_EQ(dialog->Layout().LeftInner - o.x, 90.0f);
    EXPECT_FLOAT_EQ(dialog->Layout().TopInner - o.y, 750.0f);
    EXPECT_FLOAT_EQ(dialog->arrow().v2Position().x - o.x, 190.0f);
    EXPECT_NEAR(dialog->arrow().v2Position().y - o.y, 700.0f - lift, 1.0f);
}

TEST_F(Highlight, ARemovedTargetIsReportedOnceAndNoLongerBlocks) {
    auto dialog = Dialog();
    int lost = 0;
    dialog->OnTargetLost.Connect([&] { ++lost; });
    target->Remove();
    Frame();
    Frame();
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(dialog->targetLost());
    Tap({20.0f, 20.0f});
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(Highlight, TheMessageBoxSitsByItsPositionAndTheArrowBobsWithinOnePerCent) {
    auto top = Dialog(300.0f);
    Run(0.5);
    const core::Vec2 o = Gui().RootNode().v2Position();
    const float height = Gui().RootNode().v2Size().y;
    EXPECT_FLOAT_EQ(top->messageCanvas().v2Position().y - o.y, 300.0f);
    EXPECT_FLOAT_EQ(top->messageText().color().a, 1.0f);
    EXPECT_FLOAT_EQ(top->color().a, TutorialDialog::kOverlayAlpha);
    top->Remove();
    auto bottom = Dialog(-300.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(bottom->messageCanvas().v2Position().y + bottom->messageCanvas().v2Size().y - o.y,
                    height - 300.0f);
    EXPECT_FLOAT_EQ(bottom->messageCanvas().v2Size().x, 1160.0f);

    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Frame();
        low = std::min(low, bottom->arrow().offset());
        high = std::max(high, bottom->arrow().offset());
    }
    const float limit = 0.01f * UI::Metrics::screenHeight;
    EXPECT_LE(high, limit + 1e-3f);
    EXPECT_GE(low, -limit - 1e-3f);
    EXPECT_GT(high - low, limit) << "it does move";
    // Its tip, the picture's centre, never comes nearer the target than the lift, so it
    // stays off the words along the target's top edge.
    const float tipLowest = bottom->arrow().v2Position().y + high;
    EXPECT_LE(tipLowest, target->v2Position().y - 25.0f + 1e-3f);
}

TEST_F(Highlight, TheArrowKeepsOffWhatItDoesNotPointAtAndWhereItCannotThatStepsAsideUntilItGoes) {
    // A caption just over the target's top edge: the arrow takes another clear place by it.
    auto caption = UI::New<UI::Label>(UI::Unit(40.0f));
    caption->Style("left:100px;top:330px;width:300px;height:60px;z-index:10;").AppendToRoot();
    caption->SetText("SECOND WEAPONS");
    auto dialog = Dialog();
    Run(0.3);
    ASSERT_FALSE(TextRect(*caption).Empty());
    EXPECT_FALSE(dialog->ArrowRect().Overlaps(TextRect(*caption)));
    EXPECT_TRUE(dialog->ArrowRect().Overlaps(ShownRect(*target).Moved({0.0f, 100.0f})) ||
                dialog->ArrowRect().Overlaps(ShownRect(*target).Moved({0.0f, -100.0f})))
        << "it stays by the target";
    EXPECT_TRUE(caption->bVisible());
    dialog->Remove();
    caption->Remove();

    // A strip across the screen's foot under a button as wide: no place by it is clear,
    // so once the strip keeps still the button steps aside for the arrow over its top
    // edge, and comes back with the guide's end.
    target->Style("left:0px;top:1066px;width:100%;height:200px;");
    auto button = UI::New<Tarvok::GUI::Components::LabelButton>(
        Tarvok::GUI::Components::ButtonStyles::GreenButton, 42.0f, "button.get", true);
    button->Style("left:0px;top:900px;width:100%;height:160px;z-index:10;").AppendToRoot();
    button->Appear();
    Run(0.5);
    auto foot = Dialog();
    Run(0.2);
    EXPECT_TRUE(button->bVisible()) << "nothing steps aside before the target keeps still";
    Run(0.8);
    EXPECT_FALSE(button->bVisible());
    EXPECT_FLOAT_EQ(foot->arrow().rotationAngle(), 0.0f);
    EXPECT_TRUE(foot->ArrowRect().Overlaps(ShownRect(*button)));
    EXPECT_FALSE(foot->MessageRect().Overlaps(ShownRect(*target)));
    foot->Remove();
    Frame();
    EXPECT_TRUE(button->bVisible());
}

TEST_F(Highlight, UnitsItCannotMeasureAreRefusedByName) {
    auto dialog = Dialog();
    try {
        dialog->SetBorderSize(UI::Unit(10.0f, UI::UnitType::percent), UI::Unit(1.0f, UI::UnitType::points));
        FAIL() << "a percentage border was taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "NotImplementet unit type percent");
    }
    try {
        dialog->SetTexture(UI::Atlas::Sprite("main", "tutorial.arrow").Texture, {}, {}, UI::UnitType::pixel,
                           UI::Unit(1.0f));
        FAIL() << "a pixel rectangle was taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Tutor highlihgter not support unit pixel");
    }
}

} // namespace

namespace {

struct HintCase {
    HintPosition position;
    core::Vec2 arrow; // the arrow's anchor, from the root's corner
    float rotation;
    core::Vec2 box; // the box's top-left corner
};

TEST_F(Highlight, TheCompactHintStandsBesideItsTargetWhereItIsTold) {
    // Target 300 x 200 at (100, 400); the box 400 wide; the screen as wide as the kit's.
    const float W = static_cast<float>(kWidth);
    const HintCase cases[] = {
        {HintPosition::bottom, {250.0f, 625.0f}, 180.0f, {50.0f, 685.0f}},
        {HintPosition::top, {250.0f, 375.0f}, 0.0f, {57.0f, 400.0f - 85.0f - 326.0f}},
        {HintPosition::left,
         {W - (W - 100.0f) - 110.0f, 500.0f},
         -90.0f,
         {W - (W - 100.0f) - 170.0f - 400.0f, 337.0f}},
    };
    const core::Vec2 o = Gui().RootNode().v2Position();
    for (const HintCase& c : cases) {
        SCOPED_TRACE(HintPositionName(c.position));
        auto hint = UI::New<TutorialHint>(target.Get(), 20.0f, 400.0f);
        hint->SetHintText("Tap here", c.position);
        Frame();
        Frame();
        EXPECT_FLOAT_EQ(hint->paddingSize(), 20.0f);
        EXPECT_EQ(hint->hintText().text(), "Tap here");
        EXPECT_NEAR(hint->arrow()->v2Position().x - o.x, c.arrow.x, 1.0f);
        EXPECT_NEAR(hint->arrow()->v2Position().y - o.y, c.arrow.y, 1.0f);
        EXPECT_NEAR(hint->hintBack()->v2Position().x - o.x, c.box.x, 1.0f);
        EXPECT_NEAR(hint->hintBack()->v2Position().y - o.y, c.box.y, 1.0f);
        hint->Remove();
        Frame();
    }

    // Without a position it cannot stand anywhere; the frame loop reports it.
    auto unplaced = UI::New<TutorialHint>(target.Get(), 20.0f, 400.0f);
    {
        testing_support::ExpectLog refused(core::LogLevel::Warning, "Not implement text position topLeft");
        Frame();
    }
    unplaced->RemoveHint();
    EXPECT_EQ(unplaced->arrow(), nullptr);
    unplaced->Remove();
}

} // namespace
