/*
 * Starts the particle systems under this view on the surface of the burning part, and stops the
 * same ones when the view is destroyed.
 */
#include "presentation/battleview/modifiers/FlamingEffectView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

namespace Tarvok::Battle::FrontEnd {

void FlamingEffectView::CustomStartActon() {
    // The view normally hangs below the part that burns; without a parent it searches its own
    // object for a mesh.
    engine::SceneObject* burning = Owner().Parent() ? Owner().Parent() : &Owner();
    engine::Mesh* surface = nullptr;
    if (auto* renderer = burning->GetComponentInChildren<engine::MeshRenderer>()) {
        if (auto* filter = renderer->Owner().GetComponent<engine::MeshFilter>())
            surface = filter->SharedMesh();
    }
    // Emptied first, so that a second start doesn't list a system twice.
    particles.clear();
    for (engine::ParticleSystem* system : Owner().GetComponentsInChildren<engine::ParticleSystem>()) {
        // Without a mesh each system keeps the shape it was set up with.
        if (surface) {
            system->shape.kind = engine::ParticleShape::Kind::MeshSurface;
            system->shape.mesh = core::Ref<engine::Mesh>(surface);
        }
        system->Play();
        particles.emplace_back(system);
    }
}

void FlamingEffectView::CustomDestroyAction() {
    for (const auto& weak : particles)
        if (engine::ParticleSystem* system = weak.Get()) system->Stop();
    particles.clear();
}

} // namespace Tarvok::Battle::FrontEnd
