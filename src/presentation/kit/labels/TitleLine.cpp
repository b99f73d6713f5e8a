/*
 * Builds a title strip from a style: a band over the upper 78 percent, a shadow gradient over the
 * lower 22, and a caption inside the band. TitleLineStyle::Init has to run before a line takes a
 * preset, because the line copies the style when constructed. SetUp creates the children, so the
 * text, colour and show methods need it to have run. With an animated show the parts start at zero
 * opacity and ShowAnimation brings them in.
 */
#include "presentation/kit/labels/TitleLine.h"

#include "core/Deferred.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"

#include <algorithm>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kBackFadeSeconds = 0.1f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kLabelFadeSeconds = 0.2f;
constexpr float kShadowOpacity = 0.2f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// Joins a title written over several lines: "Daily" and "Reward" on two lines become the mark
// followed by "Daily Reward".
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return std::string(TitleLine::kBlockPrefix) + text;
}
// Unlike OneLine, keeps the line breaks of the text.
std::string Marked(const std::string& text) { return std::string(TitleLine::kBlockPrefix) + text; }
} // namespace

// Default-constructed until Init fills them, so they hold no font before that.
TitleLineStyle TitleLineStyle::DefaultStyle, TitleLineStyle::LargeGradient, TitleLineStyle::MediumGradient,
    TitleLineStyle::MissionTitle;

void TitleLineStyle::Init() {
    DefaultStyle = TitleLineStyle(Points(100), UIParams::mainFont(), Points(55), Points(7),
                                  {0.0431f, 0.2667f, 0.4863f, 1.0f}, {0, 0, 0, 0}, false);
    LargeGradient =
        TitleLineStyle(Points(140), UIParams::titleFont(), Points(72), Points(12),
                       {0.3882f, 0.5922f, 0.8863f, 1.0f}, {0.6235f, 0.7412f, 0.9098f, 1.0f}, true);
    MediumGradient = TitleLineStyle(Points(108), UIParams::titleFont(), Points(64), Points(3),
                                    {0.3804f, 0.5922f, 0.8863f, 1.0f}, {0, 0, 0, 0}, false);
    MissionTitle = TitleLineStyle(Points(95), UIParams::mainFont(), Points(60), Points(0),
                                  {0.1255f, 0.1686f, 0.2471f, 1.0f}, {0, 0, 0, 0}, false);
}

TitleLine::TitleLine(TitleLineStyle style, std::string localStringID, bool animatedShow)
    : localStringID_(std::move(localStringID))
    , _animatedShow(animatedShow)
    , style_(std::move(style)) {}

void TitleLine::SetUp() {
    Chain::SetUp();
    Style("width:100%;center:0;").Height(style_.height).SetName("TitleLine");
    // A style height of 100 points gives a band of 78 and, below it, a shadow of 22.
    titleBack_ = UI::New<UI::TexturedRect>()
                     ->Style("top:0;center:0;width:100%;height:78%;z-index:2;")
                     .SetName("_titleBack")
                     .AppendTo(*this)
                     .Ref();
    if (style_.gradient) {
        titleBack_->SetColor(core::Vec4(1.0f)).VerticalGradient(style_.mainColor, style_.additionalColor);
    } else {
        titleBack_->SetColor(style_.mainColor);
    }
    titleShadow_ = UI::New<UI::TexturedRect>()
                       ->VerticalGradient({0, 0, 0, kShadowOpacity}, {0, 0, 0, 0})
                       .Style("bottom:0;center:0;width:100%;height:22%;")
                       .SetName("_titleShadow")
                       .AppendTo(*this)
                       .Ref();
    titleLabel_ = UI::New<UI::Label>(style_.font, style_.fontSize, UI::TextAlign::center, UI::TextVAlign::top)
                      ->Style("center:0;width:100%;height:100%;")
                      .Top(style_.textTopOffset)
                      .SetName("_titleLabel")
                      .AppendTo(*titleBack_)
                      .Ref();
    if (!localStringID_.empty()) titleLabel_->SetTextByID(localStringID_, OneLine);
    if (_animatedShow) {
        Width(UI::Unit(1.0f, UI::UnitType::percent));
        titleBack_->SetOpacity(0.0f);
        titleShadow_->SetOpacity(0.0f);
        titleLabel_->SetOpacity(0.0f);
    }
}

TitleLine& TitleLine::SetText(const std::string& localString) {
    localStringID_ = localString;
    titleLabel_->SetTextByID(localString, Marked);
    return *this;
}

TitleLine& TitleLine::SetBackColor(const core::Vec4& color) {
    titleBack_->SetColor(color);
    // The colour brings an alpha of its own, so a band still waiting for its show is put back to
    // zero opacity; once showed_ is set the new colour stands as given.
    if (_animatedShow && !showed_) titleBack_->SetOpacity(0.0f);
    return *this;
}

void TitleLine::ShowAnimation() {
    // Set before the fades start, so a SetBackColor from here on no longer hides the band.
    showed_ = true;
    FadeTo(*titleBack_, 1.0f, kBackFadeSeconds);
    FadeTo(*titleShadow_, 1.0f, kBackFadeSeconds);
    StopAnimation(false);
    // The width grows to 100 percent in 0.2 seconds, and the caption's fade is handed over as the
    // animation's callback. Weakly ties it to this line, so titleLabel_ is not reached after the
    // line is gone.
    Animate(core::Make<UI::Animation>(
        kGrowSeconds, std::nullopt,
        core::Weakly(this, [](TitleLine& self) { FadeTo(*self.titleLabel_, 1.0f, kLabelFadeSeconds); }),
        core::List<core::Ref<UI::KeyFrame>>{core::Make<UI::Animations::Width>(100.0f)}));
}

} // namespace Tarvok::GUI::Helpers
