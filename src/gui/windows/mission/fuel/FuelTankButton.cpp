/*
 * Adds the tank's maximum as fuel and then takes the stored price from the player's gold.
 */
#include "gui/windows/mission/fuel/FuelTankButton.h"

#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Components {

void FuelTankButton::Buy() {
    _fuel->AddFuel(_fuel->Max.Value(), Progress::RefuelType::Coins);
    Progress::Game::State().Consumables().ReduceGold(_price, "Fuel.FullTank");
}

} // namespace Tarvok::GUI::Components
