/*
 * Subscribes to the plane's damage booster pickups and reports each one to the level as a
 * kBoosterPicked event, provided _bindedBooster is 1.
 */
#include "domain/simulation/perks/BoosterEffect.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/player/PlayerPlane.h"

namespace Tarvok::Battle::BackEnd {

void BoosterEffect::CustomStartAction() {
    if (!Plane || _bindedBooster != 1) return;
    Plane->OnDamageBoosterPickup.Connect(
        [this] { BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kBoosterPicked, 0); },
        this);
}

} // namespace Tarvok::Battle::BackEnd
