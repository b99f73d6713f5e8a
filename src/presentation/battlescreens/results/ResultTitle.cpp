/*
 * Builds and animates a heading in two steps: Create lays out a glow with two labels as its
 * children, all fully transparent, and Show moves the glow and fades the parts in. Because the
 * labels hang from the glow, one slide carries the whole group. Show dereferences the elements
 * Create made, so Create has to come first.
 */
#include "presentation/battlescreens/results/ResultTitle.h"

#include "framework/common/Timer.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::GUI::UIParams;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

void ResultTitle::Create(UI::Element& parent, const std::string& levelNameKey) {
    _titleBackGlow =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Get("main")["slot.back.glow"], UI::SpriteSetMode::textureAndSize)
            .Style("width:1200;height:450;center:0;middle:-1100;")
            .SetColor(core::Vec4(0.0f, 1.0f, 0.0f, 0.0f))
            .SetName("_titleBackGlow")
            .AppendTo(parent)
            .Ref();
    _mainResultTitle =
        UI::New<UI::Label>(UIParams::titleFont(), Points(62.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:150;z-index:5;")
            .SetColor(core::Vec4(0.9255f, 0.8902f, 0.4039f, 0.0f))
            .SetName("_mainResultTitle")
            .AppendTo(*_titleBackGlow)
            .Ref();
    _mainResultTitle->SetTextByID("game.result.title.complete",
                                  [](const std::string& s) { return "\u2588 " + s; });
    _levelName =
        UI::New<UI::Label>(UIParams::titleFont(), Points(47.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:260;z-index:5;")
            .SetColor(core::Vec4(0.7725f, 0.8745f, 1.0f, 0.0f))
            .SetName("_levelName")
            .AppendTo(*_titleBackGlow)
            .Ref();
    // With an empty key the label still exists, without text, so Show can fade it without a
    // special case.
    if (!levelNameKey.empty()) _levelName->SetTextByID(levelNameKey);
}

void ResultTitle::Show() {
    // The glow moves by 165, from -1100 to -935. It stays transparent for the first 0.25 seconds,
    // until the timer below starts its fade.
    _titleBackGlow->Animate(0.3f, {core::Make<UI::Animations::Middle>(-935.0f)});
    Tarvok::GUI::FadeTo(*_mainResultTitle, 1.0f, 0.3f);
    // The glow owns the name: when the screen goes first, the timer finds it dead.
    Nimbra::Common::Timer::Create(
        0.25f,
        [glow = core::Weak<UI::TexturedRect>(_titleBackGlow.Get()),
         name = core::Weak<UI::Label>(_levelName.Get())] {
            if (glow.Dead() || name.Dead()) return;
            // The glow stops at 0.15 opacity, 0.75 seconds after Show (0.25 + 0.5); the name is
            // full at 0.65.
            Tarvok::GUI::FadeTo(*glow.Lock(), 0.15f, 0.5f);
            Tarvok::GUI::FadeTo(*name.Lock(), 1.0f, 0.4f);
        },
        "show _levelName");
}

} // namespace Tarvok::Emvironments::Battle
