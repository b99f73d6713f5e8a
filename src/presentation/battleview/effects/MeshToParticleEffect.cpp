/*
 * Counts a timer down past zero, using its sign to start the particles and its distance below zero
 * to hide the mesh.
 */
#include "presentation/battleview/effects/MeshToParticleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/rendering/MeshRenderer.h"

namespace Tarvok::Battle::FrontEnd {

void MeshToParticleEffect::Update() {
    engine::ParticleSystem* particles = _particleSystem.Get();
    engine::MeshRenderer* renderer = _renderer.Get();
    // Disabling the renderer below also ends the countdown, because every later frame returns
    // here.
    if (!particles || !renderer || !renderer->Enabled()) return;
    _tranformTimer -= Time().deltaSeconds;
    if (_tranformTimer > 0.0f) return;
    particles->Play();
    // A timer starting at 2 hides the mesh about 6.5 seconds in.
    if (_tranformTimer < -kHideAfterSeconds) renderer->SetEnabled(false);
}

} // namespace Tarvok::Battle::FrontEnd
