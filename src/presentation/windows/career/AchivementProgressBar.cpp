/*
 * Draws a track, a fill and a count, and keeps all three in step with one progress value.
 * SetProgress stores the range, turns it into a percentage through FillPercent and applies that to
 * the holder around the fill. SetUp has to run before SetProgress or Appear, since it creates the
 * elements they use.
 */
#include "presentation/windows/career/AchivementProgressBar.h"

#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
// Shared by track and fill, so both get the same end shape.
constexpr float kCap = 5.0f;
UI::Unit Percent(float v) { return UI::Unit(v, UI::UnitType::percent); }
} // namespace

AchivementProgressBar::AchivementProgressBar(int progress, int minValue, int maxValue)
    : Chain(UI::Unit(kCap, UI::UnitType::points))
    , _progress(progress)
    , _minValue(minValue)
    , _maxValue(maxValue) {}

AchivementProgressBar::~AchivementProgressBar() = default;

void AchivementProgressBar::SetUp() {
    Chain::SetUp();
    const UI::AtlasSprite sprite = UI::Atlas::Sprite("main", "achivement.progressbar");
    SetSprite(sprite, UI::Unit(kCap));
    SetColor(core::Vec4(0.0f, 0.102f, 0.149f, 0.0f));
    Style("width:502;").SetName("AchivementProgressBar");
    _barHolder = UI::New<UI::Rect>()
                     ->Style("top:0;left:0;width:100%;height:100%;")
                     .SetName("_barHolder")
                     .AppendTo(*this)
                     .Ref();
    // The fill keeps the track's full 502 width; only the holder around it narrows.
    _bar = UI::New<UI::StretchHorizontal>(UI::Unit(kCap, UI::UnitType::points))
               ->SetSprite(sprite, UI::Unit(kCap))
               .SetColor(core::Vec4(0.0f, 0.7373f, 0.2353f, 0.0f))
               .Style("width:502;top:0;left:0;")
               .SetName("_bar")
               .AppendTo(*_barHolder)
               .Ref();
    // Over the whole bar, not inside the fill's clip, so that an empty or short fill
    // still shows the count.
    _progressLabel = UI::New<UI::Label>(UIParams::titleFont(), UI::Unit(35.0f, UI::UnitType::points),
                                        UI::TextAlign::center, UI::TextVAlign::top)
                         ->Style("top:0;center:0;width:100%;height:40;z-index:5;opacity:0;")
                         .SetName("_progressLabel")
                         .AppendTo(*this)
                         .Ref();
    // Needs the holder and label made above. Without animation the first width is set directly.
    SetProgress(_progress, _minValue, _maxValue, false);
}

float AchivementProgressBar::FillPercent() const {
    // Equal limits would divide by zero below.
    if (_maxValue == _minValue) return 0.0f;
    // A progress of 30 in a range of 20 to 60 gives 10 / 40, so 25 percent.
    const float share =
        static_cast<float>(_progress - _minValue) / static_cast<float>(_maxValue - _minValue) * 100.0f;
    return share < 0.0f ? 0.0f : share;
}

void AchivementProgressBar::SetProgress(int progress, int minValue, int maxValue, bool animated) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Only the top is capped: 12 of 10 reads "10/10", while a value under the minimum keeps its
    // number in the text and gets an empty fill.
    _progress = progress > maxValue ? maxValue : progress;
    const float share = FillPercent();
    if (animated) {
        // Stops a slide still running, so that two animations do not compete for the width.
        _barHolder->StopAnimation(false);
        _barHolder->Animate(0.2f, {core::Make<UI::Animations::Width>(share)});
    } else {
        _barHolder->Width(Percent(share));
    }
    _progressLabel->SetText(std::to_string(_progress) + "/" + std::to_string(_maxValue));
}

void AchivementProgressBar::Appear() {
    // The parts are faded one by one; the holder is left out, having no sprite or colour set.
    for (UI::Element* e : {static_cast<UI::Element*>(this), static_cast<UI::Element*>(_bar.Get()),
                           static_cast<UI::Element*>(_progressLabel.Get())})
        FadeTo(*e, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void AchivementProgressBar::Desappear() {
    for (UI::Element* e : {static_cast<UI::Element*>(this), static_cast<UI::Element*>(_bar.Get()),
                           static_cast<UI::Element*>(_progressLabel.Get())})
        FadeTo(*e, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

} // namespace Tarvok::GUI::Components
