/*
 * Slides a band of warning text across the screen and takes it away again. SetUp attaches the
 * element, sets the removal timer, builds both halves through Half and gives each the same three
 * steps: in, hold, out. Update only shifts the textures of the two edge strips.
 */
#include "presentation/battlescreens/bars/WarningScreen.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::GUI::UIParams;

namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kHoldSeconds = 3.0f;
constexpr float kStripeSpeed = 0.02f;

core::Ref<engine::Texture> Texture(const char* path) {
    return Nimbra::Common::Utillities::LoadResource<engine::Texture>(path);
}

core::Ref<UI::TexturedRect> Picture(const char* texture, const char* style, const char* name) {
    auto picture = UI::New<UI::TexturedRect>()->Style(style).SetName(name).Ref();
    // A texture that does not load leaves the picture in place without one.
    if (auto t = Texture(texture)) picture->SetTexture(t);
    return picture;
}

} // namespace

WarningScreen::WarningScreen(std::string text)
    : _text(std::move(text)) {}

void WarningScreen::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:162;z-index:50;bottom:514;").SetName("WarningScreen").IgnoreEvents(true);
    AppendToRoot();
    // The steps take 0.6 + 3 + 0.6 = 4.2 seconds, so the removal at 4.6 comes after the slide out.
    // Longer slide or hold times need a longer kLifeSeconds too, or the band vanishes in
    // mid-movement. The weak reference leaves the timer nothing to do if the band has gone
    // earlier.
    Nimbra::Common::Timer::Create(
        kLifeSeconds,
        [weak = core::Weak<WarningScreen>(this)] {
            if (WarningScreen* self = weak.Get(); self && !self->IsRemoved()) self->Remove();
        },
        kRemoveTimerName);
    _topHalf = Half(true);
    _bottomHalf = Half(false);
    // The two halves show the upper and the lower half of one band.
    // Percent in, percent out: the top half crosses from the right, the bottom from the left.
    const core::AnimationCurve& ease = UIParams::smoothStop();
    _topHalf->Animate(kSlideSeconds, ease, {core::Make<UI::Animations::Right>(0.0f)});
    _topHalf->Animate(kHoldSeconds);
    // The half moves on in the same direction: going from -100 through 0 to 100 percent, it leaves
    // by the edge opposite to the one it came from.
    _topHalf->Animate(kSlideSeconds, ease, {core::Make<UI::Animations::Right>(100.0f)});
    _bottomHalf->Animate(kSlideSeconds, ease, {core::Make<UI::Animations::Left>(0.0f)});
    _bottomHalf->Animate(kHoldSeconds);
    _bottomHalf->Animate(kSlideSeconds, ease, {core::Make<UI::Animations::Left>(100.0f)});
}

core::Ref<UI::Rect> WarningScreen::Half(bool top) {
    auto half = UI::New<UI::Rect>()
                    ->Style(top ? "width:100%;height:82;top:0;right:-100%;"
                                : "width:100%;height:82;bottom:0;left:-100%;")
                    .SetName(top ? "topHalf" : "bottomHalf")
                    .AppendTo(*this)
                    .Ref();
    // Each half is 82 high but holds the full band of 162, pinned to its own edge and carrying the
    // whole text. When both halves stand at 0, the two copies line up as one picture, overlapping
    // by 82 + 82 - 162 = 2.
    auto back = Picture("ui/battle/warning.back.strip",
                        top ? "width:100%;height:162;top:0;" : "width:100%;height:162;bottom:0;",
                        "warning.back.strip");
    back->AppendTo(*half);
    UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(53.0f, UI::UnitType::points), UI::TextAlign::center,
                       UI::TextVAlign::top)
        ->SDF_SetThreshold(0.1f, 0.4f)
        .Style("width:100%;top:46;height:50;z-index:10;color:#000000;")
        .SetName("warning.text")
        .AppendTo(*back)
        .SetText(_text);
    if (top) {
        _topStrip = Picture("ui/battle/warning.back.top", "width:100%;height:36;top:4;z-index:15;",
                            "warning.back.top");
        _topStrip->AppendTo(*half);
    } else {
        _bottomStrip = Picture("ui/battle/warning.back.bottom", "width:100%;height:36;bottom:4;z-index:15;",
                               "warning.back.bottom");
        _bottomStrip->AppendTo(*half);
    }
    return half;
}

void WarningScreen::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    timeOffset += deltaSeconds * kStripeSpeed;
    // The opposite signs make the strips run against each other. Both are empty until Half has
    // made them, hence the checks.
    if (_topStrip) _topStrip->textureOffsetScale({timeOffset, 0.0f, 1.0f, 1.0f});
    if (_bottomStrip) _bottomStrip->textureOffsetScale({-timeOffset, 0.0f, 1.0f, 1.0f});
}

} // namespace Tarvok::Emvironments::Battle
