#pragma once
// What a tap on a shop crate card does, the same for the small and the large card:
// the slot gates and spends, and a purchase leads on to the crate-purchased pop-up.
namespace Tarvok::Progress {
class BuyableSlot;
class Chest;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

struct CratePurchase {
    // One crate; false, with nothing spent, when the stars or the gold fall short.
    static bool BuyOne(Progress::BuyableSlot& slot);
    // A whole stack for StackSize times the price, gated as one sum.
    static bool BuyStack(Progress::BuyableSlot& slot);
    static void ShowInfo(Progress::Chest& crate);
};

} // namespace Tarvok::Emvironments::Base
