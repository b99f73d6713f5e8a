/*
 * Builds a menu button from an icon, a localized label and a lock, and keeps its look in step with
 * three things: whether it is active, whether it is selected, and whether it is being pressed.
 * SetUp has to run before the state and animation methods, since they use the tap controller and
 * child elements it creates. Taps go from the controller through TapAction to the action given at
 * construction. The attention badge is optional and is built on request.
 */
#include "home/shell/BottomMenuButton.h"

#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "gui/kit/params/Fades.h"
#include "gui/kit/params/UIParams.h"
#include "gui/kit/tap/TapController.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {
constexpr core::Vec4 kWhite{1.0f};
constexpr core::Vec4 kPressed{0.8f, 0.8f, 0.8f, 0.6f};
constexpr core::Vec4 kInactive{0.7f, 0.7f, 0.7f, 1.0f};
constexpr float kPressedScale = 0.95f;
} // namespace

// Stores the settings without building any element; BaseInit and CreateComponents read them later,
// during SetUp.
BottomMenuButton::BottomMenuButton(std::string iconID, std::string labelID, Action buttonAction,
                                   float iconMiddle)
    : iconID_(std::move(iconID))
    , labelID_(std::move(labelID))
    , buttonAction_(std::move(buttonAction))
    , iconMiddle_(iconMiddle) {}

BottomMenuButton::~BottomMenuButton() = default;

void BottomMenuButton::SetUp() {
    Chain::SetUp();
    BaseInit();
    CreateComponents();
}

void BottomMenuButton::BaseInit() {
    Style("width:229;height:132;bottom:77;z-index:20;").SetName(labelID_);
    tapController_ = &AddComponent<GUI::Components::TapController>();
    // The controller's action holds the button weakly, so it neither keeps the button alive nor
    // calls into one that has been destroyed. The IsRemoved test covers a button that still exists
    // but has already been removed.
    tapController_->SetAction(
        [weak = core::Weak<BottomMenuButton>(this)] {
            BottomMenuButton* self = weak.Get();
            if (self && !self->IsRemoved()) self->TapAction();
        },
        false);
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
}

void BottomMenuButton::CreateComponents() {
    icon_ = UI::New<UI::TexturedRect>()
                ->SetSprite(UI::Atlas::Sprite("home", iconID_))
                .Style("center:0;")
                .Middle(iconMiddle_)
                .SetName("_icon")
                .IgnoreEvents(true)
                .AppendTo(*this)
                .Ref();
    label_ = UI::New<UI::Label>(UIParams::titleFont(), UI::Unit(LABEL_FONT_SIZE_NORMAL, UI::UnitType::points),
                                UI::TextAlign::center, UI::TextVAlign::top)
                 ->Style("bottom:37;center:0;width:100%;")
                 .SetName("_label")
                 .IgnoreEvents(true)
                 .AppendTo(*this)
                 .Ref();
    // The label starts in its unselected form, with the normal font size and no prefix, which is
    // the form SetSelected(false) returns to.
    label_->SetMultyline(false);
    label_->SDF_Effect_Overglow(kWhite, 0.45f, 0.55f);
    label_->SetTextByID(labelID_);
    lock_ = UI::New<UI::TexturedRect>()
                ->SetSprite(UI::Atlas::Sprite("main", "icon.lock"))
                .Style("center:0;middle:-14;")
                .SetName("_lock")
                .IgnoreEvents(true)
                .AppendTo(*this)
                .Ref();
    // The lock is created once and kept hidden; Active shows and hides it instead of building it
    // again.
    lock_->Hide();
}

// Repeated calls keep the first badge. The badge and its text are created together, which is why
// Appear and Desappear test the badge alone before touching both.
void BottomMenuButton::CreateAttention() {
    if (attention_) return;
    attention_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "main.icon.countback"))
                     .Style("center:47;middle:-63;z-index:10;")
                     .SetName("_attention")
                     .AppendTo(*this)
                     .Ref();
    attention_->SetOuter(true, nullptr);
    attentionText_ = UI::New<UI::Label>(UI::Unit(0.025f, UI::UnitType::screenHeight), UI::TextAlign::center,
                                        UI::TextVAlign::top)
                         ->Style("size:100%;top:3;")
                         .SetName("_attentionText")
                         .AppendTo(*attention_)
                         .Ref();
    attentionText_->SDF_SetThreshold(0.5f, 0.4f);
}

// Switches tapping, the lock and the tint together, so they have to change in one place. Going
// inactive stops the controller, shows the lock and turns icon and label grey at 0.7 with full
// opacity. Passing the current value returns before touching anything.
BottomMenuButton& BottomMenuButton::Active(bool active) {
    if (active_ == active) return *this;
    active_ = active;
    tapController_->Active = active;
    const core::Vec4 tint = active ? kWhite : kInactive;
    if (active)
        lock_->Hide();
    else
        lock_->Show();
    icon_->SetColor(tint);
    label_->SetColor(tint);
    return *this;
}

// Changes the label's text, size and bottom offset but not its tint or the lock, so selection and
// the active state can be set in either order. A repeated value returns early and does not bind
// the text again.
void BottomMenuButton::SetSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    if (selected) {
        // Bound by key, so a change of language keeps the glyph in front.
        label_->SetTextByID(labelID_, [](const std::string& text) { return kSelectedPrefix + text; });
        label_->SetFontSize(UI::Unit(LABEL_FONT_SIZE_HOVER, UI::UnitType::points));
        label_->Bottom(kLabelBottomSelected);
    } else {
        // Binding the key again without the transform is what takes the prefix off.
        label_->SetTextByID(labelID_);
        label_->SetFontSize(UI::Unit(LABEL_FONT_SIZE_NORMAL, UI::UnitType::points));
        label_->Bottom(kLabelBottomNormal);
    }
}

// A button made with an empty action accepts the tap and does nothing.
void BottomMenuButton::TapAction() {
    if (buttonAction_) buttonAction_(*this);
}

// Running animations are stopped first, so a quick press and release does not leave two of them
// driving the same colour. Icon and label are both tinted, but only the icon shrinks, from 1 to
// 0.95.
void BottomMenuButton::Hover() {
    icon_->StopAnimation(false);
    label_->StopAnimation(false);
    icon_->Animate(kPressSeconds, UIParams::smoothStop(),
                   {core::Make<UI::Animations::Color>(kPressed),
                    core::Make<UI::Animations::PerspectiveScale>(1.0f, kPressedScale)});
    label_->Animate(kPressSeconds, UIParams::smoothStop(), {core::Make<UI::Animations::Color>(kPressed)});
}

// Mirrors Hover over the same duration: the icon grows from 0.95 back to 1 and both colours return
// to white.
void BottomMenuButton::Out() {
    icon_->StopAnimation(false);
    label_->StopAnimation(false);
    icon_->Animate(kPressSeconds, UIParams::smoothStop(),
                   {core::Make<UI::Animations::Color>(kWhite),
                    core::Make<UI::Animations::PerspectiveScale>(kPressedScale, 1.0f)});
    label_->Animate(kPressSeconds, UIParams::smoothStop(), {core::Make<UI::Animations::Color>(kWhite)});
}

void BottomMenuButton::Appear() {
    GUI::ColorTo(*icon_, kWhite, UIParams::appearTime, &UIParams::smoothStop());
    GUI::ColorTo(*label_, kWhite, UIParams::appearTime, &UIParams::smoothStop());
    if (attention_) {
        GUI::FadeTo(*attention_, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
        GUI::FadeTo(*attentionText_, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    }
}

void BottomMenuButton::Desappear() {
    // White with zero alpha: the colour channels match the target used by Appear, so going from
    // white to this changes opacity alone.
    const core::Vec4 clear{1.0f, 1.0f, 1.0f, 0.0f};
    GUI::ColorTo(*icon_, clear, UIParams::appearTime, &UIParams::smoothStart());
    GUI::ColorTo(*label_, clear, UIParams::appearTime, &UIParams::smoothStart());
    if (attention_) {
        GUI::FadeTo(*attention_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
        GUI::FadeTo(*attentionText_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
    }
}

} // namespace Tarvok::Emvironments::Base
