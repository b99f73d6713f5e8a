/*
 * Forwards play, stop and pause to a list of particle systems, which is settled once at start. The
 * references are weak, so each call skips systems that no longer exist.
 */
#include "presentation/battleview/server/ServerControlledPlayParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void ServerControlledPlayParticles::CustomStartActon() {
    // An assigned list is kept as it is; only an empty one is filled from the owner's hierarchy,
    // so a repeated start adds no duplicates.
    if (!_effectParticles.empty()) return;
    for (engine::ParticleSystem* system : Owner().GetComponentsInChildren<engine::ParticleSystem>())
        _effectParticles.emplace_back(system);
}

void ServerControlledPlayParticles::PlayEffect() {
    for (const auto& s : _effectParticles)
        if (engine::ParticleSystem* system = s.Get()) system->Play();
}

void ServerControlledPlayParticles::StopEffect() {
    for (const auto& s : _effectParticles)
        if (engine::ParticleSystem* system = s.Get()) system->Stop();
}

void ServerControlledPlayParticles::PauseResumeAction(bool pause) {
    // Resuming sets the speed to 1, not to a remembered value.
    for (const auto& s : _effectParticles)
        if (engine::ParticleSystem* system = s.Get()) system->simulationSpeed = pause ? 0.0f : 1.0f;
}

} // namespace Tarvok::Battle::FrontEnd
