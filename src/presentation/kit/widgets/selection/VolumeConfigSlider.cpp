/*
 * Adds a scaled value and a timed tooltip to a slider that moves in whole steps. A change enters
 * through ValueChanged, which rescales the value, shows and places the tooltip and sets a new hide
 * time. Update compares the clock with that time each frame and starts the fade. _tooltipShow
 * links the two: it is true from the first change until the fade-out begins.
 */
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"

#include "framework/common/Clocks.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <cmath>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
// The tooltip's centre runs from -47.2 percent at the lowest value to 48 percent at the highest.
constexpr float kTooltipSpanPercent = 95.2f;
constexpr float kTooltipStartPercent = -47.2f;
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
double Now() { return Nimbra::Common::Clocks::RealTime(); }
} // namespace

// The slider works in steps and configuredValue_ in steps times accuracy: step 7 with accuracy 10
// gives 70.
VolumeConfigSlider::VolumeConfigSlider(int16_t min, int16_t max, int16_t current, int accuracy)
    : Chain(min, max, current, true)
    , configuredValue_(static_cast<float>(accuracy * current))
    , _accuracy(accuracy) {}

VolumeConfigSlider::~VolumeConfigSlider() = default;

void VolumeConfigSlider::SetUp() {
    Chain::SetUp();
    const UI::Atlas& main = UI::Atlas::Get("main");
    SetStretch(Points(40), Points(24), main["floatslider.bar.back"], UI::Unit(40));
    SetProgressBar(Points(10), Points(0), main["floatslider.bar"], UI::Unit(10));
    SetRunner(Points(-6), main["floatslider.runner"]);
    SetName("VolumeConfigSlider");
    tooltipBack_ = UI::New<UI::TexturedRect>()
                       ->SetSprite(main["floatslider.tooltip"])
                       .Style("top:-140;")
                       .SetName("_tooltipBack")
                       .DesableCroping(true)
                       .IgnoreEvents(true)
                       .AppendTo(*this)
                       .Ref();
    tooltipBack_->SetOuter(*this);
    tooltipLabel_ =
        UI::New<UI::Label>(UIParams::titleFont(), Points(54), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:38;center:0;")
            .SetName("_tooltipLabel")
            .DesableCroping(true)
            .IgnoreEvents(true)
            .AppendTo(*tooltipBack_)
            .Ref();
    tooltipLabel_->SDF_SetThreshold(0.1f, 0.52f);
    // Both parts start transparent because ShowTooltip fades each of them in separately.
    tooltipBack_->SetOpacity(0.0f).Hide();
    tooltipLabel_->SetOpacity(0.0f);
}

void VolumeConfigSlider::ValueChanged(int16_t v) {
    // Set before the base call, so whatever the base runs in response already reads the new value.
    configuredValue_ = static_cast<float>(_accuracy * v);
    Chain::ValueChanged(v);
    // The base call can end with this slider removed; its tooltip is then left alone.
    if (IsRemoved()) return;
    if (!_tooltipShow) ShowTooltip();
    PlaceTooltip();
    // Every change moves the deadline: changes at 10.0 and 10.5 hide the tooltip at 11.3, not at
    // 10.8.
    _hideTooltipTime = Now() + kTooltipHideSeconds;
}

void VolumeConfigSlider::ShowTooltip() {
    _tooltipShow = true;
    // A hiding still under way would hide the tooltip again once its fade ends.
    tooltipBack_->StopAnimation(false);
    tooltipLabel_->StopAnimation(false);
    GUI::Appear(*tooltipBack_);
    GUI::Appear(*tooltipLabel_);
}

void VolumeConfigSlider::PlaceTooltip() {
    const float span = static_cast<float>(end() - begin());
    // An empty range would divide by zero, so its share is 0. In a range of 0 to 100 the value 25
    // gives 0.25, and the centre lands at 0.25 * 95.2 - 47.2 = -23.4 percent.
    const float share = span != 0.0f ? static_cast<float>(value() - begin()) / span : 0.0f;
    tooltipBack_->Center(UI::Unit(share * kTooltipSpanPercent + kTooltipStartPercent, UI::UnitType::percent));
    tooltipLabel_->SetText(std::to_string(static_cast<int>(std::lround(configuredValue_))));
}

void VolumeConfigSlider::HideTooltip() {
    // Cleared as the fade starts, not when it ends, so a change during the fade brings the tooltip
    // back through ShowTooltip and Update does not start the fade again.
    _tooltipShow = false;
    FadeTo(*tooltipLabel_, 0.0f, kTooltipFadeOutSeconds);
    FadeAway(*tooltipBack_, kTooltipFadeOutSeconds);
}

void VolumeConfigSlider::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (_tooltipShow && Now() >= _hideTooltipTime) HideTooltip();
}

} // namespace Tarvok::GUI::Helpers
