/*
 * Spends through the slot and opens the follow-up window: a purchase the slot accepts leads to the
 * purchased pop-up, a refused one opens nothing here.
 */
#include "presentation/home/shop/CratePurchase.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "ui/elements/Element.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::CrateContantInfo;
using GUI::Components::CratePurshasedWindow;

namespace {

// The purchase has already run when ok arrives, so this just reacts to it and hands the result on.
bool Bought(Progress::BuyableSlot& slot, bool ok) {
    if (ok) UI::New<CratePurshasedWindow>(slot, nullptr);
    return ok;
}

} // namespace

bool CratePurchase::BuyOne(Progress::BuyableSlot& slot) { return Bought(slot, slot.BuyOne()); }

bool CratePurchase::BuyStack(Progress::BuyableSlot& slot) { return Bought(slot, slot.BuyStack()); }

void CratePurchase::ShowInfo(Progress::Chest& crate) { UI::New<CrateContantInfo>(crate); }

} // namespace Tarvok::Emvironments::Base
