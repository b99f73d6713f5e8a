/*
 * Hands its layout, sprite and caption settings to the shared button base, and tints background
 * and label together on press and release.
 */
#include "presentation/home/shell/buttons/BackButton.h"

#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

BackButton::BackButton()
    : BottomButtonBase({"width:350;height:200;z-index:50;", "BackButton", "button.back.arrow",
                        "left:12;top:17;", "button.back", "width:100%;top:40;left:80;"}) {}

void BackButton::Hover() {
    background().SetColor(kPressedColor);
    // The label is optional, so it is tested before use.
    if (label()) label()->SetColor(kPressedColor);
}

void BackButton::Out() {
    background().SetColor(core::Vec4(1.0f));
    if (label()) label()->SetColor(core::Vec4(1.0f));
}

} // namespace Tarvok::Emvironments::Base
