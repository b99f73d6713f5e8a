#pragma once
// Seam for the kit's not-enough-gold gate: false when the gold covers the value (the
// caller spends it), true when it does not. Until the kit's gate with its pop-up is
// on main, a shortfall opens nothing and runs the cancel action at once, so the
// caller resumes as if the player had closed the pop-up.
#include <functional>

namespace Tarvok::GUI::Components::GoldGate {

bool CheckAndCreate(int value, std::function<void()> cancelAction, std::function<void()> afterBuyAction);

} // namespace Tarvok::GUI::Components::GoldGate
