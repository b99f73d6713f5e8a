/*
 * Fades a square button between its released and pressed colours and connects taps to an action
 * through a controller created in SetUp.
 */
#include "presentation/home/shell/buttons/SmallButton.h"

#include "presentation/kit/params/Fades.h"
#include "presentation/kit/tap/TapController.h"

namespace Tarvok::Emvironments::Base {

void TintedTapButton::SetUp() {
    QuadApi::SetUp();
    Style(style_);
    tapController_ = &AddComponent<GUI::Components::TapController>();
}

void TintedTapButton::Hover() { GUI::ColorTo(*this, kPressedColor, kTintSeconds); }

void TintedTapButton::Out() { GUI::ColorTo(*this, kReleasedColor, kTintSeconds); }

// Needs SetUp to have run, since tapController_ is null until then.
SmallButton& SmallButton::SetAction(std::function<void()> action) {
    tapController_->SetAction(std::move(action), false);
    return *this;
}

void StartButton::SetUp() {
    // The base must run first because it creates the controller used next.
    TintedTapButton::SetUp();
    tapController_->SetAction([] {}, false);
}

} // namespace Tarvok::Emvironments::Base
