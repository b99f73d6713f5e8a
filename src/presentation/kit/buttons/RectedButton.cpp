/*
 * Keeps a nine-slice button's look and its taps in step. The look has three layers: the panel's
 * own active sprite, a pressed overlay that SetUp builds once, and an inactive overlay made when
 * first needed. Two flags steer them: realActive records whether the button has been told to
 * appear, and the tap controller's Active records whether it is enabled. Appear, Desappear and
 * SetActive combine both flags to pick the layer to fade. SetUp must run before the other methods,
 * because most of them use tapController_ without a null check.
 */
#include "presentation/kit/buttons/RectedButton.h"

#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

RectedButton::RectedButton(RectedButtonStyle style, HoveringType hType)
    : Chain(style.spriteBorderSize)
    , hType_(hType)
    , buttonStyle_(std::move(style)) {}

void RectedButton::SetUp() {
    Chain::SetUp();
    // The controller comes first because SetClickSound, called further down, already goes through
    // it.
    tapController_ = &AddComponent<TapController>();
    tapController_->SetHoveringType(hType_);
    tapController_->Active = true;
    SetName("RectedButton " + std::to_string(iUID()));
    Width(buttonStyle_.defaultWidht).Height(buttonStyle_.defaultHeight);
    SetSprite(buttonStyle_.activeSprite, buttonStyle_.spriteWidth);
    SetOpacity(0.0f);
    SetClickSound(buttonStyle_.clickSound);
    // The pressed overlay fills the button and lies at opacity 0 until Hover; it is only faded,
    // not rebuilt.
    pressedPanel_ = UI::New<UI::Panel>(buttonStyle_.spriteBorderSize)
                        ->SetSprite(buttonStyle_.pressedSprite, buttonStyle_.spriteWidth)
                        .Style("size:100%;z-index:2;opacity:0;")
                        .SetName("Button.PressedePanel")
                        .AppendTo(*this)
                        .Ref();
}

RectedButton& RectedButton::SetClickSound(core::Ref<engine::AudioClip> sound) {
    customSound = true;
    tapController_->SetClickSound(std::move(sound));
    return *this;
}

RectedButton& RectedButton::SetHoveringType(HoveringType hType) {
    // The type is held twice: the controller has one copy, and hType_ decides in Hover and Out
    // whether the overlay reacts. Both must change together.
    hType_ = hType;
    tapController_->SetHoveringType(hType);
    return *this;
}

RectedButton& RectedButton::SetAction(std::function<void()> action, bool singleUse) {
    tapController_->SetAction(std::move(action), singleUse);
    return *this;
}

core::Token RectedButton::AddAction(std::function<void()> action) {
    return tapController_->AddAction(std::move(action));
}

// Swaps the active and pressed sprites only. Width, height and click sound stay as they were, and
// an inactive overlay made later takes its sprite from the new style.
RectedButton& RectedButton::SetNewButtonStyle(const RectedButtonStyle& style) {
    buttonStyle_ = style;
    SetSprite(buttonStyle_.activeSprite, buttonStyle_.spriteWidth);
    if (pressedPanel_) pressedPanel_->SetSprite(buttonStyle_.pressedSprite, buttonStyle_.spriteWidth);
    return *this;
}

RectedButton& RectedButton::BindEventAdapter(UI::Element& adapter) {
    tapController_->BindEventAdapter(adapter);
    return *this;
}

void RectedButton::Hover() {
    if (!ShowsPressedStyle(hType_) || !pressedPanel_) return;
    // A press answers at once: the overlay's older fade is dropped, not waited for.
    pressedPanel_->StopAnimation(false);
    FadeTo(*pressedPanel_, 1.0f, FadeTime);
}

void RectedButton::Out() {
    if (!ShowsPressedStyle(hType_) || !pressedPanel_) return;
    // The press fade may still be running, so it is stopped before the overlay's opacity is driven
    // back to 0.
    pressedPanel_->StopAnimation(false);
    FadeTo(*pressedPanel_, 0.0f, FadeTime);
}

void RectedButton::Appear() {
    realActive = true;
    Show();
    if (tapController_->Active) {
        FadeTo(*this, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    } else {
        // A disabled button comes in through its inactive overlay alone; its own opacity is left
        // as it is, which is 0 after SetUp.
        FadeTo(TakeInactivePanel(), 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    }
}

void RectedButton::Desappear() {
    realActive = false;
    Disappear(*this);
    // The overlay has an opacity of its own, so it needs its own fade beside the button's.
    if (!tapController_->Active && inactivePanel_) {
        FadeTo(*inactivePanel_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
    }
}

// Returns the existing overlay or builds one at opacity 0, so the button holds at most one and the
// caller chooses between fading it in and showing it at once.
UI::Panel& RectedButton::TakeInactivePanel() {
    if (!inactivePanel_) {
        inactivePanel_ = UI::New<UI::Panel>(buttonStyle_.spriteBorderSize)
                             ->SetSprite(buttonStyle_.inactiveSprite, buttonStyle_.spriteWidth)
                             .Style("size:100%;z-index:2;opacity:0;")
                             .SetName("Button.InactivePanel")
                             .AppendTo(*this)
                             .Ref();
    }
    return *inactivePanel_;
}

void RectedButton::ReleaseInactivePanel() {
    if (inactivePanel_ && !inactivePanel_->IsRemoved()) inactivePanel_->Remove();
    // Reset also when the panel was already removed, so that the next TakeInactivePanel builds a
    // new one rather than reusing a dead one.
    inactivePanel_.Reset();
}

void RectedButton::SetActive(bool active, bool animate) {
    if (tapController_->Active == active) return;
    if (realActive) {
        if (active) {
            // An unanimated switch-off left the button's own opacity at 0. It is restored before
            // the overlay goes, so that the active sprite is there to be uncovered.
            SetOpacity(1.0f);
            if (inactivePanel_) {
                if (animate) {
                    // The overlay goes only once it has faded, unless a newer one took its place.
                    core::Ref<UI::Panel> fading = inactivePanel_;
                    fading->StopAnimation(false);
                    // The callback holds the overlay strongly but the button weakly, so a button
                    // destroyed in mid-fade is not touched.
                    FadeTo(*fading, 0.0f, UIParams::appearTime, &UIParams::smoothStop(),
                           [weak = core::Weak<RectedButton>(this), fading] {
                               if (!fading->IsRemoved()) fading->Remove();
                               if (RectedButton* self = weak.Get())
                                   if (self->inactivePanel_ == fading) self->inactivePanel_.Reset();
                           });
                } else {
                    ReleaseInactivePanel();
                }
            }
        } else {
            UI::Panel& panel = TakeInactivePanel();
            panel.StopAnimation(false);
            if (animate) {
                FadeTo(panel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
            } else {
                panel.SetOpacity(1.0f);
                SetOpacity(0.0f);
            }
        }
    } else if (!active) {
        // Not on show yet: the overlay is only prepared at opacity 0, and Appear fades it in.
        TakeInactivePanel();
    }
    // Taps follow the new state at once, even while the look is still fading.
    tapController_->Active = active;
}

} // namespace Tarvok::GUI::Components
