/*
 * Turns a Layout record into a working button: SetUp attaches the tap controller, then the
 * background sprite, then the caption if the record has one. The concrete buttons differ in the
 * record they pass, and the back button also sets a click sound. SetAction, Hover and Out use
 * objects that SetUp creates, so none of them may run before it.
 */
#include "presentation/kit/buttons/BottomButtons.h"

#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
// The caption's top is 67 - 0.65 x its font size: 40.35 at the full 41 points, near the style's
// top:40, and 47.5 once it has shrunk to 30 points.
constexpr float kCaptionCentreTopPoints = 67.0f;
constexpr float kCaptionDropPerPoint = 0.65f;
constexpr const char* kButtonsAtlas = "buttons";
} // namespace

void BottomButtonBase::SetUp() {
    Chain::SetUp();
    Style(layout_.style).SetName(layout_.name);
    tapController_ = &AddComponent<TapController>();
    tapController_->Active = true;
    background_ = UI::New<UI::TexturedRect>()
                      ->SetSprite(UI::Atlas::Sprite(kButtonsAtlas, layout_.sprite))
                      .Style(layout_.backgroundStyle)
                      .SetName("background")
                      .AppendTo(*this)
                      .Ref();
    // Without a caption label_ stays null, which is why label() returns a pointer and the tint
    // methods test it.
    if (!layout_.captionKey) return;
    label_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(kCaptionMaxSizePoints, UI::UnitType::points),
                                UI::TextAlign::left, UI::TextVAlign::top)
                 ->Style(layout_.captionStyle)
                 .SetName("label")
                 .IgnoreEvents(true)
                 .AppendTo(*background_)
                 .Ref();
    label_->SetMultyline(false).SetAutosize(true, true);
    label_->SetTextByID(layout_.captionKey);
    // The shrunken caption moves down to stay centred on the background.
    LabelExtention::AutoRecalcSizeByWidth(
        *label_, kCaptionMaxWidthPoints, kCaptionMaxSizePoints,
        [weak = core::Weak<UI::Label>(label_.Get())](float) {
            // The weak reference lets the callback outlive the label: it neither keeps the label
            // alive nor touches it once it is gone.
            UI::Label* l = weak.Get();
            if (!l) return;
            l->Top(kCaptionCentreTopPoints - kCaptionDropPerPoint * LabelExtention::FontSizePoints(*l));
        });
}

core::Token BottomButtonBase::SetAction(std::function<void()> action) {
    return tapController_->AddAction(std::move(action));
}

void BottomButtonBase::Hover() {
    background_->SetColor(kPressedTint);
    if (label_) label_->SetColor(kPressedTint);
}

void BottomButtonBase::Out() {
    background_->SetColor(core::Vec4(1.0f));
    if (label_) label_->SetColor(core::Vec4(1.0f));
}

BottomBackButton::BottomBackButton()
    : BottomButtonBase({"width:370;height:220;z-index:50;", "BackButton", "button.bottom.back",
                        "left:0;top:40;", "button.back", "width:100%;top:40;left:125;"}) {}

// Hides the base method instead of overriding it, so a call through a BottomButtonBase reference
// adds the action without setting the click sound.
core::Token BottomBackButton::SetAction(std::function<void()> action) {
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
    return BottomButtonBase::SetAction(std::move(action));
}

// Blue picks the plain quit sprite; a different value picks the red one.
BottomQuitButton::BottomQuitButton(BottomQuitButtonStyle style)
    : BottomButtonBase(
          {"width:370;height:220;z-index:50;", "QuitButton",
           style == BottomQuitButtonStyle::Blue ? "button.bottom.quit" : "button.bottom.quit.red",
           "right:0;top:40;", "button.quit", "width:100%;top:40;left:145;"}) {}

BottomRightButton::BottomRightButton()
    : BottomButtonBase({"width:478;height:220;z-index:50;", "RightButton", "button.side.right.green",
                        "right:0;top:40;", nullptr, nullptr}) {}

} // namespace Tarvok::GUI::Components
