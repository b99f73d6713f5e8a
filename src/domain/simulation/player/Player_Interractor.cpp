/*
 * Keeps the list of interactables the plane is touching and works out the speed it handles them
 * at. The component is registered with the level's interactable manager from activation to
 * deactivation.
 */
#include "domain/simulation/player/Player_Interractor.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/interact/InterractableManager.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

void Player_Interractor::CustomActivationActions() {
    BackLevel().Interractables().RegisterInterracter(*this);
}

void Player_Interractor::CustomDeactivationActions() {
    BackLevel().Interractables().RemoveInterracter(*this);
}

// Starts from kInterractSpeed, 0.25. The handlers run in list order on one shared request, so a
// later one sees what the earlier ones changed; with no handlers the request's own value comes
// back.
float Player_Interractor::GetInterractSpeed(InterractableType type) {
    InterractRequest request(kInterractSpeed, type);
    for (auto& handler : OnSpeedRequest)
        handler(request);
    return request.Value();
}

void Player_Interractor::CheckOver(Interractable& interractable) {
    // A repeated contact must neither link the object twice nor begin its interaction again.
    if (std::find(_interractables.begin(), _interractables.end(), &interractable) != _interractables.end())
        return;
    _interractables.push_back(&interractable);
    interractable.BeginInterract(*this);
}

void Player_Interractor::CheckOut(Interractable& interractable) {
    // Only an unfinished interaction is reset; an object in another state keeps it. The erase
    // below does nothing if the object was not linked.
    if (interractable.State() == InterractableState::Progress) interractable.Reset();
    std::erase(_interractables, &interractable);
}

} // namespace Tarvok::Battle::BackEnd
