/*
 * Sells a tankful: the fuel is added first, then the gold is deducted under a spending label of
 * its own.
 */
#include "presentation/windows/mission/fuel/FuelTankButton.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"

namespace Tarvok::GUI::Components {

void FuelTankButton::Buy() {
    _fuel->AddFuel(_fuel->Max.Value(), Progress::RefuelType::Coins);
    Progress::Game::State().Consumables().ReduceGold(_price, "Fuel.FullTank");
}

} // namespace Tarvok::GUI::Components
