/*
 * Takes a battlefield target from idle through timed work to completion and reports state changes
 * and progress to the level as component events. BeginInterract starts the work, Update adds to it
 * only in the Progress state, and Reset throws away what was done. Activation and deactivation
 * enter the target in the level's InterractableManager and take it out.
 */
#include "domain/simulation/interact/Interractable.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/interact/InterractableManager.h"
#include "domain/simulation/player/Player_Interractor.h"

namespace Tarvok::Battle::BackEnd {

void Interractable::BeginInterract(Player_Interractor& interractor) {
    _interractor = &interractor;
    _interractProgress = 0.0f;
    // The speed is read once here, so it stays fixed until the next BeginInterract.
    _speed = interractor.GetInterractSpeed(Type);
    SetState(InterractableState::Progress);
}

void Interractable::Reset() {
    _interractProgress = 0.0f;
    SetState(InterractableState::Idle);
}

void Interractable::SetState(InterractableState state) {
    // Setting the current state again sends no second event.
    if (state == _state) return;
    _state = state;
    BackLevel().RegisterComponentEvent(
        *this, static_cast<uint8_t>(static_cast<int32_t>(state) + Core::ComponentEvents::kInteractState));
}

void Interractable::CustomActivationActions() {
    if (_state != InterractableState::Complited) BackLevel().Interractables().RegisterInterractable(*this);
}

void Interractable::CustomDeactivationActions() { BackLevel().Interractables().RemoveInterractable(*this); }

void Interractable::Update() {
    if (_state != InterractableState::Progress) return;
    // Work is done at 1.0: with a speed of 0.5, DeltaTime has to add up to 2.
    _interractProgress += BackLevel().CurrentInterval.DeltaTime * _speed;
    if (_interractProgress >= 1.0f) {
        Action();
        return;
    }
    BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kInteractProgress,
                                       static_cast<int32_t>(_interractProgress * 100.0f + 0.5f));
}

void Interractable::ActionImplementation() {
    SetState(InterractableState::Complited);
    // A later deactivation removes it again, which does nothing once the entry is gone.
    BackLevel().Interractables().RemoveInterractable(*this);
}

void InterractableAgent::CustomStartAction() {
    if (!_isCounted) BackLevel().PlayerProgress->AgentSpawned();
}

void InterractableAgent::ActionImplementation() {
    Interractable::ActionImplementation();
    BackLevel().PlayerProgress->AgentSaved();
    BackLevel().PlayerProgress->AddScore(kSavedScore);
}

} // namespace Tarvok::Battle::BackEnd
