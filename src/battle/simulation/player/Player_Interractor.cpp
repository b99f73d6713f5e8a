/*
 * Registers the component with the level's interactable manager on activation and removes it on
 * deactivation, so the two hooks must stay a matched pair.
 */
#include "battle/simulation/player/Player_Interractor.h"

#include "battle/simulation/backend/LevelBackend.h"
#include "battle/simulation/interact/InterractableManager.h"

namespace Tarvok::Battle::BackEnd {

void Player_Interractor::CustomActivationActions() {
    BackLevel().Interractables().RegisterInterracter(*this);
}

void Player_Interractor::CustomDeactivationActions() {
    BackLevel().Interractables().RemoveInterracter(*this);
}

} // namespace Tarvok::Battle::BackEnd
