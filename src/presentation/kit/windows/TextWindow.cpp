/*
 * Set-up builds a scrolling zone with one label in it, and each update polls the label's laid-out
 * height. When that height changes, Measure resizes the label and the zone and rebuilds the bar
 * with its grip, or leaves them out when the text fits. A drag on the grip goes through FollowBar,
 * which turns the finger's movement into a scroll offset.
 */
#include "presentation/kit/windows/TextWindow.h"

#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/widgets/ScrollBars.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/GUI.h"
#include "ui/input/FingerTouchState.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
// The frame sits a little above the middle, as the other pop-ups do.
constexpr float kPanelMiddlePoints = -60.0f;
constexpr core::Vec4 kTextColor{0.86f, 0.91f, 0.95f, 1.0f};
} // namespace

TextWindow::TextWindow(std::string titleKey, std::string textKey, std::vector<std::string> args)
    : PopUpWindow(kWidth, kHeight, true)
    , titleKey_(std::move(titleKey))
    , textKey_(std::move(textKey))
    , args_(std::move(args)) {}

TextWindow::~TextWindow() = default;

void TextWindow::SetUp() {
    PopUpWindow::SetUp();
    SetName("TextWindow");
    SetTitle(titleKey_);
    SetTitleSize(62.0f);
    window()->Middle(kPanelMiddlePoints);
    zone_ = UI::New<UI::ScrollingZoneVertical>();
    zone_->Style("top:0;left:0;width:100%;height:100%;").SetName("_textZone").AppendTo(*canvas());
    // The height of 100 is provisional: Measure replaces it with the laid-out one.
    textLabel_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(kTextPoints, UI::UnitType::points),
                                    UI::TextAlign::left, UI::TextVAlign::top)
                     ->Style("top:40;left:60;width:85%;height:100;")
                     .SetName("_textLabel")
                     .AppendTo(*zone_)
                     .Ref();
    textLabel_->SetLineHeight(1.3f).SetMultyline(true);
    textLabel_->SetColorFilling(kTextColor, UI::FontColorFilling::solid);
    if (args_.empty()) {
        textLabel_->SetTextByID(textKey_);
    } else {
        textLabel_->SetFormatedTextByID(textKey_, nullptr, {args_.begin(), args_.end()});
    }
}

void TextWindow::Update(float deltaSeconds) {
    PopUpWindow::Update(deltaSeconds);
    Measure();
}

void TextWindow::Measure() {
    const float text = textLabel_->fontParams.calculatedSize.y;
    // Nothing is laid out yet at zero, and an unchanged height ends here too, so the bar is not
    // rebuilt on every update.
    if (text <= 0.0f || text == measured_) return;
    measured_ = text;
    textLabel_->Height(UI::Unit(text, UI::UnitType::pixel));
    // The text is in pixels and the margins in points: at a point scale of 0.5, a text of 3960
    // gives 3960 + 2 * 40 * 0.5 = 4000.
    const float content = text + 2.0f * kMarginPoints * UI::Metrics::pointScale;
    zone_->scrollingZoneSize(content);
    // The bar is as long as the visible share of the text, and only for a text longer than the frame.
    if (scrollBar_) UI::GUI::Release(scrollBar_);
    // Both go before the fit check, so a text that has become short enough keeps neither.
    if (barGrip_) UI::GUI::Release(barGrip_);
    const float shown = zone_->v2Size().y;
    if (shown <= 0.0f || content <= shown) return;
    // A frame of 1000 over a content of 4000 gives 25 percent, if the limits allow it. FollowBar
    // reads the share after clamping, so its travel matches the bar as built.
    barShare_ = std::clamp(shown * 100.0f / content, Helpers::ScrollBarVertical::MIN_HEIGHT,
                           Helpers::ScrollBarVertical::MAX_HEIGHT);
    scrollBar_ = UI::New<Helpers::ScrollBarVertical>(*zone_, barShare_);
    scrollBar_->Style("top:30;right:18;height:94%;z-index:40;").SetName("_textScrollBar").AppendTo(*canvas());
    scrollBar_->Appear();
    // The bar is too thin for a finger: a strip of the margin beside the text takes it.
    barGrip_ = UI::New<UI::Rect>()
                   ->Style("top:30;right:0;width:90;height:94%;z-index:41;")
                   .SetName("_textScrollGrip")
                   .AppendTo(*canvas())
                   .Ref();
    // The window holds the grip and the grip holds its handlers, so a strong reference captured
    // here would keep both alive for good.
    barGrip_->OnFingerDown([weak = core::Weak<TextWindow>(this)](UI::Element&, UI::Event&) {
        if (core::Ref<TextWindow> self = weak.Lock()) self->zone_->StopGlide();
    });
    barGrip_->OnFingerDrag([weak = core::Weak<TextWindow>(this)](UI::Element&, UI::Event& e) {
        if (core::Ref<TextWindow> self = weak.Lock()) self->FollowBar(e);
    });
}

void TextWindow::FollowBar(UI::Event& e) {
    UI::FingerTouchState* finger = e.touchState();
    if (!finger || !scrollBar_ || zone_->touchLocked()) return;
    const core::Vec2 moved = finger->position - finger->startPosition;
    // A mostly sideways drag is left to propagate; an exact diagonal counts as vertical.
    if (std::abs(moved.y) < std::abs(moved.x)) return;
    e.StopPropagation();
    // The bar travels its track less its own length while the text goes its whole range.
    const float travel = scrollBar_->v2Size().y * (1.0f - barShare_ / 100.0f);
    const float range = zone_->scrollingZoneSize() - zone_->v2Size().y;
    if (travel <= 0.0f || range <= 0.0f) return;
    // Updates work from the offset and finger position of the start, not from the last step, so
    // clamping at an end loses nothing: the text moves again once the finger comes back to where
    // it passed that end.
    const float startOffset = zone_->scrollOffset();
    const float startY = finger->startPosition.y;
    finger->onUpdate.Connect(
        [weak = core::Weak<TextWindow>(this), startOffset, startY, range, travel](UI::FingerTouchState& f) {
            core::Ref<TextWindow> self = weak.Lock();
            if (!self) return;
            // With a travel of 750 and a range of 3000, a finger 75 below its start scrolls the
            // text 300 further.
            self->zone_->SetScrolling(
                std::clamp(startOffset + (f.position.y - startY) * range / travel, 0.0f, range));
        });
}

} // namespace Tarvok::GUI::Components
