/*
 * Puts a bar inside a holder sized after a scrolling zone and moves it as the zone scrolls. A bar
 * length given to the constructor is kept; otherwise it is the visible share of the content,
 * limited by the class constants. The horizontal bar measures after the next update, the vertical
 * one during SetUp. Both subscribe to the zone's scrolling only when a bar is needed, and place
 * the bar once straight away through Follow.
 */
#include "presentation/kit/widgets/ScrollBars.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

#include <algorithm>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kThicknessPoints = 21.0f;
// A visible share from this value up counts as fitting, so a difference of under one percent
// brings up no bar.
constexpr float kFitsPercent = 99.0f;
UI::Unit Percent(float v) { return UI::Unit(v, UI::UnitType::percent); }
} // namespace

ScrollBarHorizontal::~ScrollBarHorizontal() = default;

void ScrollBarHorizontal::SetUp() {
    Chain::SetUp();
    // The zone must still exist at this point. Measure and Follow run later and therefore check
    // the weak reference first.
    UI::ScrollingZoneHorizontal& zone = *scrollingZone_.Get();
    Width(zone.width()).Height(kThicknessPoints).SetName("ScrollBar holder");
    _scrollbar = UI::New<UI::StretchHorizontal>(UI::Unit(20.0f, UI::UnitType::points))
                     ->SetSprite(UI::Atlas::Sprite("main", "scrollbar"), UI::Unit(9.0f))
                     .Style("middle:0;opacity:0;left:0%;")
                     .Width(Percent(100.0f))
                     .SetColor(kBarColor)
                     .SetName("ScrollBar")
                     .AppendTo(*this)
                     .Hide()
                     .Ref();
    // The zone is laid out by the next frame; its length is known only then.
    if (Nimbra::FApplication::HasEnvironments())
        Nimbra::FApplication::AfterUpdate().Add(
            core::Weakly(this, [](ScrollBarHorizontal& self) { self.Measure(); }), "");
}

// Finds the visible share and starts following the zone. A zone 600 wide with 2400 of content
// gives 25 %; with 6000 of content it gives 10 %, which is raised to 15 %. When the zone is gone,
// has no length or fits, the bar stays hidden and nothing is subscribed.
void ScrollBarHorizontal::Measure() {
    UI::ScrollingZoneHorizontal* zone = scrollingZone_.Get();
    if (!zone || zone->scrollingZoneSize() <= 0.0f) return;
    const float f = zone->v2Size().x * 100.0f / zone->scrollingZoneSize();
    if (f >= kFitsPercent) return;
    if (_scrollBarWidth <= 0.0f) _scrollBarWidth = std::clamp(f, MIN_WIDTH, MAX_WIDTH);
    _scrollbar->Width(Percent(_scrollBarWidth)).Show();
    zone->onScrolling.Connect(
        core::Weakly(this, [](ScrollBarHorizontal& self, UI::Element&, UI::Event&) { self.Follow(); }));
    Follow();
}

// Maps the scroll share to an offset from the holder's middle. With a bar of 25 % the free room is
// 75 %, so shares 0, 0.5 and 1 give -37.5, 0 and 37.5 %, and the bar's ends meet the holder's ends
// at both extremes.
void ScrollBarHorizontal::Follow() {
    if (UI::ScrollingZoneHorizontal* zone = scrollingZone_.Get())
        _scrollbar->Center(Percent((zone->scrollPercent() - 0.5f) * (100.0f - _scrollBarWidth)));
}

ScrollBarHorizontal& ScrollBarHorizontal::SetScrollBarColor(const core::Vec4& color) {
    // Only red, green and blue are taken; the alpha of the argument is ignored and the bar keeps
    // its present one.
    _scrollbar->SetColor(core::Vec4(color.r, color.g, color.b, _scrollbar->color().a));
    return *this;
}

void ScrollBarHorizontal::Appear() {
    FadeTo(*_scrollbar, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}
void ScrollBarHorizontal::Desappear() {
    FadeTo(*_scrollbar, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

ScrollBarVertical::~ScrollBarVertical() = default;

void ScrollBarVertical::SetUp() {
    Chain::SetUp();
    UI::ScrollingZoneVertical& zone = *scrollingZone_.Get();
    Width(kThicknessPoints).Height(zone.height()).SetName("ScrollBar holder");
    _scrollbar = UI::New<UI::StretchVertical>(UI::Unit(21.0f, UI::UnitType::points))
                     ->SetSprite(UI::Atlas::Sprite("main", "scrollbar"), UI::Unit(9.0f))
                     .Style("top:0;opacity:0;")
                     .Height(Percent(100.0f))
                     .SetColor(ScrollBarHorizontal::kBarColor)
                     .SetName("ScrollBar")
                     .AppendTo(*this)
                     .Ref();
    // A height from the constructor skips the measuring, so such a bar is followed even when the
    // content would fit.
    bool follow = _scrollBarHeight > 0.0f;
    if (!follow) {
        // The content length is divided by the point scale to compare it with the zone's height
        // value. A range of 0 counts as 100 % and hides the bar.
        const float range = zone.scrollingZoneSize() / UI::Metrics::pointScale;
        const float f = range > 0.0f ? zone.height().value * 100.0f / range : 100.0f;
        if (f >= kFitsPercent) {
            _scrollbar->Hide();
        } else {
            _scrollBarHeight = std::clamp(f, MIN_HEIGHT, MAX_HEIGHT);
            follow = true;
        }
    }
    if (!follow) return;
    _scrollbar->Height(Percent(_scrollBarHeight));
    zone.onScrolling.Connect(
        core::Weakly(this, [](ScrollBarVertical& self, UI::Element&, UI::Event&) { self.Follow(); }));
    Follow();
}

void ScrollBarVertical::Follow() {
    UI::ScrollingZoneVertical* zone = scrollingZone_.Get();
    if (!zone) return;
    // SetUp aligns the bar to the top, but the offset below is measured from the middle, so the
    // first call changes the alignment.
    if (_scrollbar->GetAlignV() != UI::ElementAlignV::middle) _scrollbar->Middle(0.0f);
    _scrollbar->Middle(Percent((zone->scrollPercent() - 0.5f) * (100.0f - _scrollBarHeight)));
}

ScrollBarVertical& ScrollBarVertical::SetScrollBarColor(const core::Vec4& color) {
    _scrollbar->SetColor(core::Vec4(color.r, color.g, color.b, _scrollbar->color().a));
    return *this;
}

void ScrollBarVertical::Appear() { FadeTo(*_scrollbar, 1.0f, UIParams::appearTime, &UIParams::smoothStop()); }
void ScrollBarVertical::Desappear() {
    FadeTo(*_scrollbar, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

} // namespace Tarvok::GUI::Helpers
