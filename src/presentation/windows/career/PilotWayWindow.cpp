/*
 * Lays out the pilot path as a scrollable column over a decorated background. SetUp derives the
 * content height from the number of stages and the last stage's medal target, sizes the scroller
 * with it and passes it to CreateBackLines for the scenery. It then stacks the points upwards from
 * the bottom, one step per medal count. Height and stacking use the same step constants, so they
 * must change together, and the stages must be sorted by rising target.
 */
#include "presentation/windows/career/PilotWayWindow.h"

#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/career/WayPoints.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Metrics.h"

#include <array>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

struct SegmentWidths {
    float line, slash;
};
constexpr std::array<SegmentWidths, 4> kWidths{{{525, 525}, {425, 425}, {325, 425}, {425, 525}}};
// The sum of lineHeight (500) and slashHeight (38). It decides how many segments are made, so it
// must follow any change to those two.
constexpr float kSegmentStep = 538.0f;
constexpr float kCapPoints = 74.0f;

// Paints a vertical gradient: the first two vertices are the top edge, the last two the bottom
// edge. The quad is appended to the parent before the local ref ends, so the returned reference
// has an owner.
UI::TexturedRect& GradientQuad(UI::Element& parent, const core::Vec4& top, const core::Vec4& bottom,
                               const char* style) {
    auto quad = UI::New<UI::TexturedRect>();
    quad->VertexPaint(std::array<core::Vec4, 4>{top, top, bottom, bottom}).Style(style).AppendTo(parent);
    return *quad;
}

} // namespace

PilotWayWindow::PilotWayWindow()
    : SceneOverridedWindow(true) {}

PilotWayWindow::~PilotWayWindow() = default;

float PilotWayWindow::ContentHeight(int stages, int lastTarget) {
    // A stage takes the place of the small point at its target, so small points number lastTarget
    // minus stages. Two stages with the last target 10 give 8 * 95 + 120 + 2 * 270 = 1420. The
    // fixed 120 is the margin at both ends. Targets must be distinct for the sum to match the
    // layout.
    return static_cast<float>(lastTarget - stages) * kPointStep + 120.0f +
           static_cast<float>(stages) * kRewardStep;
}

void PilotWayWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    titleLabel().Hide();
    if (bottomLine_) bottomLine_->Hide();
    if (backButton()) backButton()->ZIndex(35);
    SetColor(core::Vec4(0.022f, 0.095f, 0.222f, 1.0f));
    SetName("PilotWayWindow");

    _titleLine = UI::New<Helpers::TitleLine>(Helpers::TitleLineStyle::LargeGradient, "pilotway.title", true);
    _titleLine->Top(250.0f).ZIndex(50).AppendTo(*this);

    // The first gradient ends at 220 + 1425 = 1645 and the second starts at 1640 with the same
    // colour, so the two overlap by 5 points and meet without a gap.
    _backGradient1 = core::Ref<UI::TexturedRect>(&GradientQuad(*this, {0.15f, 0.27f, 0.6f, 1.0f},
                                                               {0.2f, 0.39f, 0.8f, 1.0f},
                                                               "top:220;center:0;width:100%;height:1425;"));
    _backGradient2 = core::Ref<UI::TexturedRect>(&GradientQuad(*this, {0.2f, 0.39f, 0.8f, 1.0f},
                                                               {0.1164f, 0.1839f, 0.314f, 1.0f},
                                                               "top:1640;center:0;width:100%;height:350;"));

    _tooltipBack = UI::New<UI::TexturedRect>()
                       ->SetColor(core::Vec4(0.1647f, 0.2431f, 0.3961f, 0.0f))
                       .Style("center:0;bottom:373;width:100%;height:193;z-index:50;")
                       .SetName("_tooltipBack")
                       .AppendTo(*this)
                       .Ref();
    _tooltipLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), UI::Unit(43.0f, UI::UnitType::points),
                                                  UI::TextAlign::center, UI::TextVAlign::top);
    _tooltipLabel->Style("width:100%;top:68;center:0;opacity:0;")
        .SetName("_tooltipLabel")
        .AppendTo(*_tooltipBack);
    _tooltipLabel->SetIconedTextByID(
        "pilotway.tooltip", "<icon>string", UI::Atlas::Sprite("main", "icon.target"),
        UI::Unit(0.0f, UI::UnitType::points), UI::Unit(-10.0f, UI::UnitType::points));
    if (UI::TexturedRect* icon = _tooltipLabel->Icon()) icon->SetOpacity(0.0f);

    _scrollingZone = UI::New<UI::ScrollingZoneVertical>();
    _scrollingZone->Style("top:360;center:0;width:100%;")
        .Height(kZoneHeight)
        .SetName("_scrollingZone")
        .AppendTo(*this);

    const auto& stages = Progress::Game::State().Pilot().Path().Stages();
    const int s = static_cast<int>(stages.size());
    // back() may not be called on an empty vector, so no stages means a last target of 0, a height
    // of 120 and no points.
    const int n = stages.empty() ? 0 : stages.back()->TargetMedalsCount();
    const float h = ContentHeight(s, n);
    _scrollingZone->scrollingZoneSize(h * UI::Metrics::pointScale);
    // Opens the window at the bottom of the path, where the low counts are. The argument is the
    // share of the content above the view: a height of 3260 gives (3260 - 1630) / 3260 = 0.5.
    if (h > 0.0f) _scrollingZone->ScrollintTo((h - kZoneHeight) / h);
    CreateBackLines(h);

    // Bottom offsets are measured from the zone, while the content hangs from its top, so the
    // content's lower end lies at kZoneHeight - h. For h = 3000 that is -1370, and the first point
    // sits 70 above it, at -1300. The other 50 of the margin remains above the last point.
    float b = kZoneHeight - h + 70.0f;
    size_t k = 0;
    for (int count = 1; count <= n; ++count) {
        // Passes over stages whose target is already behind. Of two stages with an equal target
        // the first gets a point, and the second is skipped here at the next count.
        while (k < stages.size() && stages[k]->TargetMedalsCount() < count)
            ++k;
        if (k < stages.size() && stages[k]->TargetMedalsCount() == count) {
            auto point = UI::New<WayRewardPoint>(*stages[k]);
            point->Center(0.0f).Bottom(b + 3.0f).AppendTo(*_scrollingZone);
            b += kRewardStep;
            ++k;
        } else {
            auto point = UI::New<WayPoint>(count);
            point->Bottom(b).AppendTo(*_scrollingZone);
            b += kPointStep;
        }
    }

    _titleLine->ShowAnimation();
    FadeTo(*_tooltipBack, 1.0f, 0.2f);
    FadeTo(*_tooltipLabel, 1.0f, 0.2f);
    if (UI::TexturedRect* icon = _tooltipLabel->Icon()) FadeTo(*icon, 1.0f, 0.2f);
}

// Adds two side glows over the full height, then line and slash pairs from the top down.
// _backLineTop is a member that starts at 0 and keeps growing, so this is meant to run once per
// window.
void PilotWayWindow::CreateBackLines(float height) {
    const core::Vec4 glow{0.851f, 0.9373f, 0.9882f, 0.2f};
    const core::Vec4 clear{0.851f, 0.9373f, 0.9882f, 0.0f};
    auto side = [&](const char* name, const char* style, bool leftLit) {
        auto quad = UI::New<UI::TexturedRect>();
        // Vertices go clockwise from the top left, so entries 0 and 3 are the left edge.
        quad->VertexPaint(leftLit ? std::array<core::Vec4, 4>{glow, clear, clear, glow}
                                  : std::array<core::Vec4, 4>{clear, glow, glow, clear})
            .Style(style)
            .Height(height)
            .SetName(name)
            .AppendTo(*_scrollingZone);
    };
    side("left", "top:0;center:75;width:150;z-index:2;", true);
    side("right", "top:0;center:-75;width:150;z-index:2;", false);

    const UI::Atlas& main = UI::Atlas::Get("main");
    // The last segment may reach past the content: a height of 3000 gives six segments, ending at
    // 3228.
    for (int a = 0; static_cast<float>(a) * kSegmentStep < height; ++a) {
        const SegmentWidths& w = kWidths[static_cast<size_t>(a % 4)];
        auto line = UI::New<UI::StretchHorizontal>(UI::Unit(kCapPoints, UI::UnitType::points));
        line->SetSprite(main["pilotway.back.line1"], UI::Unit(kCapPoints))
            .Top(_backLineTop)
            .Height(lineHeight)
            .Style("width:525;")
            .Width(w.line)
            .Center(0.0f)
            .SetName("_backLine")
            .AppendTo(*_scrollingZone);
        _backLineTop += lineHeight;
        UI::AtlasSprite slashSprite = main["pilotway.back.line2"];
        // Flips the local copy of the sprite for the two slashes that lead to a narrower line
        // below (525 to 425, 425 to 325). The other two lead to a wider one and stay as they are.
        if (a % 4 == 0 || a % 4 == 1) slashSprite.FlopV();
        auto slash = UI::New<UI::StretchHorizontal>(UI::Unit(kCapPoints, UI::UnitType::points));
        slash->SetSprite(slashSprite, UI::Unit(kCapPoints))
            .Top(_backLineTop)
            .Height(slashHeight)
            .Width(w.slash)
            .Center(0.0f)
            .SetName("_backLine")
            .AppendTo(*_scrollingZone);
        _backLineTop += slashHeight;
    }
}

} // namespace Tarvok::GUI::Components
