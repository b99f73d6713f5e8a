/*
 * Compares the player's gold with a price and tells the caller whether to stop; it deducts
 * nothing.
 */
#include "battle/screens/restore/GoldGate.h"

#include "progress/consumables/Consumables.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Components::GoldGate {

bool CheckAndCreate(int value, std::function<void()> cancelAction, std::function<void()>) {
    if (!Progress::Game::HasState()) return true;
    // Gold equal to the price is enough: 50 against 50 returns false.
    if (Progress::Game::State().Consumables().Gold().Value() >= value) return false;
    if (cancelAction) cancelAction();
    return true;
}

} // namespace Tarvok::GUI::Components::GoldGate
