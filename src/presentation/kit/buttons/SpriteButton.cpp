/*
 * Runs a button made of one quad, with a pressed child that fades over it and an inactive child
 * that stands in for it. SetUp builds the tap controller and the pressed child; the setters
 * forward to the controller, so they may be called only after it. Hover and Out fade the pressed
 * child, while SetActive cross-fades the quad with an inactive child that is built for each
 * switch-off and discarded on the next switch-on. The quad and its children are faded separately,
 * each with its own opacity.
 */
#include "presentation/kit/buttons/SpriteButton.h"

#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
// These two time the inactive child; the quad itself fades over UIParams::appearTime.
constexpr float kInactiveFadeOutSeconds = 0.2f;
constexpr float kInactiveFadeInSeconds = 0.1f;
} // namespace

SpriteButton::SpriteButton(SpriteButtonStyle style, HoveringType hType, float factor)
    : hType_(hType)
    , spriteSizeFactor(factor)
    , buttonStyle_(std::move(style)) {}

void SpriteButton::SetUp() {
    QuadApi::SetUp();
    tapController_ = &AddComponent<TapController>();
    tapController_->SetCoolDown(kCoolDownSeconds);
    tapController_->SetHoveringType(hType_);
    // In this mode the sprite gives the quad its size as well as its texture, so the factor scales
    // the whole button. The pressed child follows through its 100% size.
    SetSprite(buttonStyle_.activeSprite * spriteSizeFactor, UI::SpriteSetMode::textureAndSize);
    SetName("SpriteButton " + std::to_string(iUID()));
    SetOpacity(0.0f);
    SetClickSound(buttonStyle_.clickSound);
    pressedSprite_ = UI::New<UI::TexturedRect>()
                         ->SetSprite(buttonStyle_.pressedSprite * spriteSizeFactor)
                         .Style("size:100%;z-index:2;opacity:0;")
                         .SetName("Button.PressedSprite")
                         .AppendTo(*this)
                         .Ref();
    active_ = true;
}

SpriteButton& SpriteButton::SetAction(std::function<void()> action, bool singleUse) {
    tapController_->SetAction(std::move(action), singleUse);
    return *this;
}

core::Token SpriteButton::AddAction(std::function<void()> action) {
    return tapController_->AddAction(std::move(action));
}

SpriteButton& SpriteButton::BindEventAdapter(UI::Element& adapter) {
    tapController_->BindEventAdapter(adapter);
    return *this;
}

SpriteButton& SpriteButton::SetClickSound(core::Ref<engine::AudioClip> click) {
    customSound = true;
    tapController_->SetClickSound(std::move(click));
    return *this;
}

SpriteButton& SpriteButton::SetHoveringType(HoveringType hType) {
    hType_ = hType;
    tapController_->SetHoveringType(hType);
    return *this;
}

// Setting the active sprite also resizes the button to the new one. The inactive child is not
// touched here; the next switch-off builds one from the new style.
SpriteButton& SpriteButton::SetNewButtonStyle(const SpriteButtonStyle& style) {
    // The click stays the one from construction or the last SetClickSound.
    core::Ref<engine::AudioClip> click = tapController_->clickSound();
    buttonStyle_ = style;
    SetSprite(buttonStyle_.activeSprite * spriteSizeFactor, UI::SpriteSetMode::textureAndSize);
    if (pressedSprite_) pressedSprite_->SetSprite(buttonStyle_.pressedSprite * spriteSizeFactor);
    tapController_->SetClickSound(std::move(click));
    return *this;
}

void SpriteButton::Appear() {
    Show();
    FadeTo(*this, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void SpriteButton::Desappear() { Disappear(*this); }

void SpriteButton::Hover() {
    // Hovering types without a pressed style leave the child alone, and the null check covers
    // calls made before SetUp.
    if (!ShowsPressedStyle(hType_) || !pressedSprite_) return;
    pressedSprite_->StopAnimation(false);
    FadeTo(*pressedSprite_, 1.0f, FadeTime);
}

void SpriteButton::Out() {
    if (!ShowsPressedStyle(hType_) || !pressedSprite_) return;
    pressedSprite_->StopAnimation(false);
    FadeTo(*pressedSprite_, 0.0f, FadeTime);
}

// Changes the look and active_ only; the controller's Active flag is not written. A call that
// repeats the current state returns at once, whatever its animate argument.
void SpriteButton::SetActive(bool active, bool animate) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        // Moving the child out frees inactiveSprite_ for the next switch-off. If that comes 0.05 s
        // into the 0.2 s fade, a new child is built while the old one finishes and removes itself.
        core::Ref<UI::TexturedRect> child = std::move(inactiveSprite_);
        if (animate) {
            // A switch-off fade may still be pulling the quad towards 0; it is dropped so that it
            // cannot work against the fade to 1.
            StopAnimation(false);
            FadeTo(*this, 1.0f, UIParams::appearTime);
            if (child)
                FadeTo(*child, 0.0f, kInactiveFadeOutSeconds, &UIParams::smoothStart(), [child] {
                    // The captured Ref keeps the child alive until here, since the button no
                    // longer holds it. It may have been removed by other means in the meantime.
                    if (!child->IsRemoved()) child->Remove();
                });
        } else {
            SetOpacity(1.0f);
            if (child && !child->IsRemoved()) child->Remove();
        }
        return;
    }
    if (inactiveSprite_ && !inactiveSprite_->IsRemoved()) inactiveSprite_->Remove();
    // Starts at opacity 0, so nothing shows until one of the branches below raises it.
    inactiveSprite_ = UI::New<UI::TexturedRect>()
                          ->SetSprite(buttonStyle_.inactiveSprite)
                          .Style("size:100%;opacity:0;")
                          .SetName("Button.InactiveSprite")
                          .AppendTo(*this)
                          .Ref();
    if (animate) {
        FadeTo(*this, 0.0f, UIParams::appearTime);
        // The child comes in over 0.1 s while the quad fades out on its own timing.
        FadeTo(*inactiveSprite_, 1.0f, kInactiveFadeInSeconds, &UIParams::smoothStop());
    } else {
        SetOpacity(0.0f);
        inactiveSprite_->SetOpacity(1.0f);
    }
}

} // namespace Tarvok::GUI::Components
