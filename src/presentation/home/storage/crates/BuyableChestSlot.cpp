/*
 * Puts a live crate counter on the common card. SetUp lets the base build the card, adds a label
 * to its content holder and binds the label's text to the slot's count.
 */
#include "presentation/home/storage/crates/BuyableChestSlot.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/rewards/CrateSlotContent.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

BuyableChestSlot::BuyableChestSlot(Progress::BuyableSlot& slot)
    : Chain(slot)
    , _buyableSlot(&slot) {}

BuyableChestSlot::~BuyableChestSlot() = default;

void BuyableChestSlot::SetUp() {
    Chain::SetUp();
    _countLabel = UI::New<UI::Label>(GUI::UIParams::mainFont(), UI::Unit(50.0f, UI::UnitType::points),
                                     UI::TextAlign::right, UI::TextVAlign::top)
                      ->Style("width:70;top:90;color:#fffeee;right:10;")
                      .SetName("_countLabel")
                      .AppendTo(ContentHolder())
                      .Ref();
    _countLabel->SDF_SetThreshold(0.1f, 0.42f);
    _countLabel->IgnoreEvents(true);
    // The binding is tied to the label rather than the card, and the callback holds the label
    // weakly; a strong reference could let the label's own binding keep it alive.
    GUI::BindWhileAlive<int>(*_countLabel, _buyableSlot->Count(),
                             [label = core::Weak<UI::Label>(_countLabel.Get())](int count) {
                                 if (UI::Label* l = label.Get(); l && !l->IsRemoved())
                                     l->SetText(std::to_string(count));
                             });
}

} // namespace Tarvok::Emvironments::Base
