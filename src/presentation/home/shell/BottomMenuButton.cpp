/*
 * Draws one menu button, an icon and a label with a hidden lock and an optional attention badge,
 * and turns taps into a call of the action given at construction. SetUp builds the tap controller
 * and then the visuals, and must run before the state methods, which use them unchecked. Two
 * separate states sit on top: Active governs tapping, lock and tint, while SetSelected governs the
 * label's text, size and height. Hover, Out, Appear and Desappear animate colour, scale and fade
 * without changing either state.
 */
#include "presentation/home/shell/BottomMenuButton.h"

#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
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

BottomMenuButton::BottomMenuButton(std::string iconID, std::string labelID, Action buttonAction,
                                   float iconMiddle)
    : _iconID(std::move(iconID))
    , _labelID(std::move(labelID))
    , _buttonAction(std::move(buttonAction))
    , iconMiddle_(iconMiddle) {}

BottomMenuButton::~BottomMenuButton() = default;

void BottomMenuButton::SetUp() {
    Chain::SetUp();
    BaseInit();
    CreateComponents();
}

void BottomMenuButton::BaseInit() {
    Style("width:229;height:132;bottom:77;z-index:20;").SetName(_labelID);
    _tapController = &AddComponent<GUI::Components::TapController>();
    _tapController->SetAction(
        [weak = core::Weak<BottomMenuButton>(this)] {
            // A tap that arrives once the button is removed is ignored.
            BottomMenuButton* self = weak.Get();
            if (self && !self->IsRemoved()) self->TapAction();
        },
        false);
    _tapController->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
}

void BottomMenuButton::CreateComponents() {
    // The Middle call comes after Style and so replaces its -18 with the value from the
    // constructor.
    _icon = UI::New<UI::TexturedRect>()
                ->SetSprite(UI::Atlas::Sprite("home", _iconID))
                .Style("center:0;middle:-18;")
                .Middle(iconMiddle_)
                .SetName("_icon")
                .IgnoreEvents(true)
                .AppendTo(*this)
                .Ref();
    _label = UI::New<UI::Label>(UIParams::titleFont(), UI::Unit(LABEL_FONT_SIZE_NORMAL, UI::UnitType::points),
                                UI::TextAlign::center, UI::TextVAlign::top)
                 ->Style("bottom:37;center:0;width:100%;")
                 .SetName("_label")
                 .IgnoreEvents(true)
                 .AppendTo(*this)
                 .Ref();
    _label->SetMultyline(false);
    _label->SDF_Effect_Overglow(kWhite, 0.45f, 0.55f);
    _label->SetTextByID(_labelID);
    _lock = UI::New<UI::TexturedRect>()
                ->SetSprite(UI::Atlas::Sprite("main", "icon.lock"))
                .Style("center:0;middle:-14;")
                .SetName("_lock")
                .IgnoreEvents(true)
                .AppendTo(*this)
                .Ref();
    // Starts unlocked; Active(false) brings the lock out, as BottomMenu does for its last button.
    _lock->Hide();
}

// Builds the badge on demand and once: a second call returns at the top. Badge and text are made
// together, so testing _attention alone covers both in Appear and Desappear.
void BottomMenuButton::CreateAttention() {
    if (_attention) return;
    _attention = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "main.icon.countback"))
                     .Style("center:47;middle:-63;z-index:10;")
                     .SetName("_attention")
                     .AppendTo(*this)
                     .Ref();
    _attention->SetOuter(true, nullptr);
    _attentionText = UI::New<UI::Label>(UI::Unit(0.025f, UI::UnitType::screenHeight), UI::TextAlign::center,
                                        UI::TextVAlign::top)
                         ->Style("size:100%;top:3;")
                         .SetName("_attentionText")
                         .AppendTo(*_attention)
                         .Ref();
    _attentionText->SDF_SetThreshold(0.5f, 0.4f);
}

// Acts only on a change and returns the button for chaining. Switching off stops taps, shows the
// lock and tints icon and label to 0.7; the selection is not touched.
BottomMenuButton& BottomMenuButton::Active(bool active) {
    if (_active == active) return *this;
    _active = active;
    _tapController->Active = active;
    const core::Vec4 tint = active ? kWhite : kInactive;
    if (active)
        _lock->Hide();
    else
        _lock->Show();
    _icon->SetColor(tint);
    _label->SetColor(tint);
    return *this;
}

void BottomMenuButton::SetSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    // Both branches set text, font size and bottom offset, so either state is complete whichever
    // came before. When selecting, the width fit comes last, as it needs the prefixed text and the
    // larger size in place.
    if (selected) {
        // Bound by key, so a change of language keeps the glyph in front.
        _label->SetTextByID(_labelID, [](const std::string& text) { return kSelectedPrefix + text; });
        _label->SetFontSize(UI::Unit(LABEL_FONT_SIZE_HOVER, UI::UnitType::points));
        _label->Bottom(kLabelBottomSelected);
        // Long words at the selected size would spill past the button and the screen edge.
        GUI::LabelExtention::AutoRecalcSizeByWidth(*_label, kSelectedLabelWidthPoints, LABEL_FONT_SIZE_HOVER,
                                                   nullptr, this);
    } else {
        _label->OnClick_Remove(this);
        _label->SetTextByID(_labelID);
        _label->SetFontSize(UI::Unit(LABEL_FONT_SIZE_NORMAL, UI::UnitType::points));
        _label->Bottom(kLabelBottomNormal);
    }
}

// An empty action is allowed; the tap then does nothing.
void BottomMenuButton::TapAction() {
    if (_buttonAction) _buttonAction(*this);
}

void BottomMenuButton::Hover() {
    // Running animations are stopped first, so a release still playing does not pull against the
    // press. Icon and label dim to 0.8 with 0.6 alpha, and only the icon shrinks, to 0.95.
    _icon->StopAnimation(false);
    _label->StopAnimation(false);
    _icon->Animate(kPressSeconds, UIParams::smoothStop(),
                   {core::Make<UI::Animations::Color>(kPressed),
                    core::Make<UI::Animations::PerspectiveScale>(1.0f, kPressedScale)});
    _label->Animate(kPressSeconds, UIParams::smoothStop(), {core::Make<UI::Animations::Color>(kPressed)});
}

void BottomMenuButton::Out() {
    _icon->StopAnimation(false);
    _label->StopAnimation(false);
    // Reverses Hover. The scale starts from a fixed 0.95, not from the point a short press had
    // reached.
    _icon->Animate(kPressSeconds, UIParams::smoothStop(),
                   {core::Make<UI::Animations::Color>(kWhite),
                    core::Make<UI::Animations::PerspectiveScale>(kPressedScale, 1.0f)});
    _label->Animate(kPressSeconds, UIParams::smoothStop(), {core::Make<UI::Animations::Color>(kWhite)});
}

// Icon and label fade in through the alpha of their colour, up to opaque white. The badge and its
// text go through FadeTo, and only if they were created.
void BottomMenuButton::Appear() {
    GUI::ColorTo(*_icon, kWhite, UIParams::appearTime, &UIParams::smoothStop());
    GUI::ColorTo(*_label, kWhite, UIParams::appearTime, &UIParams::smoothStop());
    if (_attention) {
        GUI::FadeTo(*_attention, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
        GUI::FadeTo(*_attentionText, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    }
}

void BottomMenuButton::Desappear() {
    // White with zero alpha: the colour parts match kWhite, so going from one to the other moves
    // only the alpha.
    const core::Vec4 clear{1.0f, 1.0f, 1.0f, 0.0f};
    GUI::ColorTo(*_icon, clear, UIParams::appearTime, &UIParams::smoothStart());
    GUI::ColorTo(*_label, clear, UIParams::appearTime, &UIParams::smoothStart());
    if (_attention) {
        GUI::FadeTo(*_attention, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
        GUI::FadeTo(*_attentionText, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
    }
}

} // namespace Tarvok::Emvironments::Base
