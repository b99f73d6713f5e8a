/*
 * Lays two centred icons, active and inactive, over the nine-slice button and keeps them in step
 * with its state. SetUp creates both and derives the button's size from the active one. Appear,
 * Desappear and the pressed tint act on the active icon alone, and SetActive is what swaps the
 * two. Each override calls its RectedButton counterpart first.
 */
#include "presentation/kit/buttons/IconButton.h"

#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/elements/Metrics.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
// The margin round the icon before the caller's border, in screen heights.
constexpr float kIconMargin = 0.03f;
} // namespace

IconButton::IconButton(RectedButtonStyle style, UI::AtlasSprite iconSprite,
                       UI::AtlasSprite iconInactiveSprite, float borderDist)
    : Chain(std::move(style), HoveringType::SizeAndStyle)
    , borderDist(borderDist)
    , iconSprite(std::move(iconSprite))
    , iconInactiveSprite(std::move(iconInactiveSprite)) {}

void IconButton::SetUp() {
    Chain::SetUp();
    SetName("IconButton " + std::to_string(iUID()));
    // Both icons sit centred over the slices; the style language has no short names
    // for the centre and middle offsets.
    _icon = UI::New<UI::TexturedRect>()
                ->SetSprite(iconSprite, UI::SpriteSetMode::textureAndSize)
                .Style("center:0sh;middle:0sh;z-index:3;opacity:0;")
                .SetName("ActiveIcon")
                .AppendTo(*this)
                .Ref();
    inactiveIcon = UI::New<UI::TexturedRect>()
                       ->SetSprite(iconInactiveSprite, UI::SpriteSetMode::textureAndSize)
                       .Style("center:0sh;middle:0sh;z-index:3;opacity:0;")
                       .SetName("InactiveIcon")
                       .AppendTo(*this)
                       .Ref();
    // Hidden as well as transparent until SetActive(false) brings it in.
    inactiveIcon->Hide();
    // The icon's size is in points; the margin and the border are screen heights.
    const float extra = (kIconMargin + borderDist) * UI::Metrics::kScreenPoints;
    // The extra is the total for both sides, not per side: a borderDist of 0.02 adds 0.05 of
    // kScreenPoints to the width and to the height. The size follows the active icon, so a larger
    // inactive one would not widen the button.
    Width(_icon->width().value + extra).Height(_icon->height().value + extra);
}

void IconButton::Appear() {
    RectedButton::Appear();
    FadeTo(*_icon, 1.0f, UIParams::appearTime, &UIParams::smoothStart());
}

void IconButton::Desappear() {
    RectedButton::Desappear();
    FadeTo(*_icon, 0.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void IconButton::Hover() {
    RectedButton::Hover();
    const core::Vec4& pressed = buttonStyle_.pressedGeneralColor;
    // The icon's present alpha is the target alpha, so the tint changes the colour without asking
    // for a different opacity.
    ColorTo(*_icon, core::Vec4(pressed.x, pressed.y, pressed.z, _icon->color().w), FadeTime);
}

void IconButton::Out() {
    RectedButton::Out();
    ColorTo(*_icon, core::Vec4(1.0f, 1.0f, 1.0f, _icon->color().w), FadeTime);
}

void IconButton::SetActive(bool active, bool animate) {
    RectedButton::SetActive(active, animate);
    // Stops a running animation before setting the opacity; otherwise its next step could
    // overwrite the value.
    auto atOnce = [](UI::Element& e, float alpha) {
        e.StopAnimation(false);
        e.SetOpacity(alpha);
    };
    if (active) {
        _icon->Show();
        if (animate)
            FadeTo(*_icon, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
        else
            atOnce(*_icon, 1.0f);
        // The inactive icon goes at once, even when the active one fades in.
        atOnce(*inactiveIcon, 0.0f);
        inactiveIcon->Hide();
        return;
    }
    // The inactive icon is fully visible from the start, so there is a picture in place while the
    // active one fades out.
    inactiveIcon->Show();
    atOnce(*inactiveIcon, 1.0f);
    if (animate) {
        // Hiding waits for the end of the fade, since hiding at once would cut it short. The weak
        // reference covers an icon destroyed before then.
        FadeTo(*_icon, 0.0f, UIParams::appearTime, nullptr,
               [weak = core::Weak<UI::TexturedRect>(_icon.Get())] {
                   if (UI::TexturedRect* e = weak.Get()) e->Hide();
               });
    } else {
        atOnce(*_icon, 0.0f);
        _icon->Hide();
    }
}

} // namespace Tarvok::GUI::Components
