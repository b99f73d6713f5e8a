/*
 * Gives a crate card its info, stack and single purchase buttons and sends their taps to
 * CratePurchase with the slot it was built for. A single purchase goes straight through, while a
 * stack purchase first opens a question whose confirmation leads to BuyStackAction. An optional
 * hint is hidden when the question opens and shown again when it closes.
 */
#include "presentation/home/shop/CrateCardButtons.h"

#include "core/Deferred.h"
#include "domain/progress/economy/ChestSlot.h"
#include "presentation/home/shop/CratePurchase.h"
#include "presentation/home/shop/ShopCardParts.h"
#include "presentation/home/shop/ShopConfirmPopUp.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/SpriteButton.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::BuyButtonSmall;
using GUI::Components::HoveringType;
using GUI::Components::LabelButton;
using GUI::Components::SpriteButton;

namespace {

constexpr int kQuestionWidth = 330;
constexpr int kQuestionHeight = 200;

} // namespace

CrateCardButtons::CrateCardButtons(Progress::BuyableSlot& slot, const Layout& layout)
    : _slot(&slot)
    , _layout(layout)
    , _buttonsParent(layout.buttonsParent) {}

CrateCardButtons::~CrateCardButtons() = default;

void CrateCardButtons::SetUp() {
    // Both parents must be set, as they are used without a test, and SetUp can run only once
    // because it clears them at the end.
    UI::Element& infoParent = *_layout.infoParent;
    _infoButton = UI::New<SpriteButton>(ButtonStyles::InfoButton, HoveringType::StyleOnly);
    _infoButton->Style(_layout.info).SetName("infoButton").AppendTo(infoParent);
    _infoButton->BindEventAdapter(
        ShopCardParts::TapZone(infoParent, _layout.infoZone, "infoButton_eventAdapter"));
    _infoButton->SetAction(
        core::Weakly(this, [](CrateCardButtons& self) { CratePurchase::ShowInfo(self._slot->Crate()); }));

    UI::Element& buttons = *_layout.buttonsParent;
    _stackButton = UI::New<LabelButton>(ButtonStyles::GreenButton, 44.0f,
                                        "x" + std::to_string(_slot->StackSize()), false);
    _stackButton->Style(_layout.stack).SetName(_layout.stackName).AppendTo(buttons);
    _stackButton->BindEventAdapter(ShopCardParts::TapZone(buttons, _layout.stackZone, _layout.stackZoneName));
    _stackButton->SetAction(core::Weakly(this, [](CrateCardButtons& self) { self.OpenBuyStackMenu(); }));

    _buyButton = UI::New<BuyButtonSmall>(_slot->IsGold(), _slot->Price());
    _buyButton->Style(_layout.buy).SetName(_layout.buyName).AppendTo(buttons);
    _buyButton->BindEventAdapter(ShopCardParts::TapZone(buttons, _layout.buyZone, "buyButton_eventAdapter"));
    _buyButton->SetAction(core::Weakly(this, [](CrateCardButtons& self) { self.BuyAction(); }));
    // The parents belong to the card; only the weak one is kept for the question.
    _layout.infoParent = _layout.buttonsParent = nullptr;
}

void CrateCardButtons::SetHint(UI::Element* hint) { _hint = hint; }

ShopConfirmPopUp* CrateCardButtons::confirmPopUp() const {
    // A question that has been removed counts as closed even if the object is still alive.
    ShopConfirmPopUp* popUp = _confirm.Get();
    return popUp && !popUp->IsRemoved() ? popUp : nullptr;
}

void CrateCardButtons::BuyAction() { CratePurchase::BuyOne(*_slot); }

void CrateCardButtons::OpenBuyStackMenu() {
    UI::Element* parent = _buttonsParent.Get();
    // One question at a time: a further tap is ignored until the first is gone, as is a tap after
    // the parent has been removed.
    if (confirmPopUp() || !parent || parent->IsRemoved()) return;
    if (UI::Element* hint = _hint.Get()) hint->Hide();
    // The price is for the whole stack and is worked out on opening: a stack of 10 at 50 each asks
    // for 500.
    auto popUp = UI::New<ShopConfirmPopUp>(
        core::Weakly(this, [](CrateCardButtons& self) { self.BuyStackAction(); }), _slot->IsGold(),
        _slot->Price() * _slot->StackSize(), kQuestionWidth, kQuestionHeight);
    popUp->Style(_layout.question).AppendTo(*parent);
    // Undoes the Hide above when the question closes; the hint is looked up again, since it may
    // have gone in the meantime.
    popUp->closeAction.Connect(core::Weakly(this, [](CrateCardButtons& self) {
        if (UI::Element* hint = self._hint.Get()) hint->Show();
    }));
    _confirm = popUp.Get();
}

void CrateCardButtons::BuyStackAction() { CratePurchase::BuyStack(*_slot); }

// Needs SetUp to have run, since the buttons are created there, and SetUp doesn't make this call
// itself.
void CrateCardButtons::Appear() {
    _infoButton->Appear();
    _stackButton->Appear();
    _buyButton->Appear();
}

} // namespace Tarvok::Emvironments::Base
