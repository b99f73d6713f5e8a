/*
 * Builds a confirmation panel in two stages and turns its two buttons into one closing path. SetUp
 * only sizes and skins the panel; a derived class then calls CreateComponents, which adds its
 * content and the buttons. Cancel goes straight to Close, while confirm runs the stored action
 * first and then takes the same way out. The button and adapter accessors dereference their
 * fields, so they may be used only after CreateComponents.
 */
#include "presentation/kit/confirm/BaseConfirmPopUp.h"

#include "core/Deferred.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Rect.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::HoveringType;
using GUI::Components::SpriteButton;

BaseConfirmPopUp::BaseConfirmPopUp(std::function<void()> confirmAction, int w, int h)
    : Panel(UI::Unit(kBorderPoints, UI::UnitType::points))
    , confirmAction_(std::move(confirmAction))
    , width_(w)
    , height_(h) {}

BaseConfirmPopUp::~BaseConfirmPopUp() = default;

void BaseConfirmPopUp::SetUp() {
    Panel::SetUp();
    BaseInit();
}

void BaseConfirmPopUp::BaseInit() {
    // The sizes go into the style as plain numbers: 600 by 400 gives "width:600;height:400;".
    Style("width:" + std::to_string(width_) + ";height:" + std::to_string(height_) + ";");
    SetSprite(UI::Atlas::Sprite("home", "shop.confirm.canvas"), UI::Unit(kBorderPoints));
    SetName("ConfirmPopUp");
}

void BaseConfirmPopUp::CreateComponents() {
    // A virtual call, so it has to happen after construction to reach the derived class's version.
    AddComponents();
    // The tap areas reach past the panel's edges, so they are drawn outside its clip.
    cancelAdapter_ = UI::New<UI::Rect>()
                         ->Style("width:177;height:270;bottom:-80;left:-40;z-index:10;")
                         .SetName("_cancelButton_eventAdapter")
                         .AppendTo(*this)
                         .Ref();
    cancelAdapter_->SetOuter(true, nullptr);
    cancelButton_ =
        UI::New<SpriteButton>(ButtonStyles::ConfirmCancelButton, HoveringType::SizeAndStyle, 1.0f);
    cancelButton_->Style("bottom:23;left:23;").SetName("_cancelButton").AppendTo(*this);
    cancelButton_->BindEventAdapter(*cancelAdapter_);
    cancelButton_->SetAction(core::Keep(this, [](BaseConfirmPopUp& self) { self.Close(); }), true);
    cancelButton_->Appear();

    confirmAdapter_ = UI::New<UI::Rect>()
                          ->Style("width:230;height:270;bottom:-80;right:-40;z-index:10;")
                          .SetName("_confirmButton_eventAdapter")
                          .AppendTo(*this)
                          .Ref();
    confirmAdapter_->SetOuter(true, nullptr);
    confirmButton_ = UI::New<SpriteButton>(ButtonStyles::ConfirmOkButton, HoveringType::SizeAndStyle, 1.0f);
    confirmButton_->Style("bottom:23;right:23;").SetName("_confirmButton").AppendTo(*this);
    confirmButton_->BindEventAdapter(*confirmAdapter_);
    confirmButton_->SetAction(core::Keep(this, [](BaseConfirmPopUp& self) { self.Confirm(); }), true);
    confirmButton_->Appear();
}

void BaseConfirmPopUp::Confirm() {
    // Calling an empty std::function would throw, so a panel without an action just closes. The
    // action runs while the panel is still in place.
    if (confirmAction_) confirmAction_();
    Close();
}

void BaseConfirmPopUp::Close() {
    closeAction.Raise();
    // A closeAction handler may already have removed the panel, hence the check after raising it.
    if (!IsRemoved()) Remove();
}

} // namespace Tarvok::Emvironments::Base
