/*
 * Ends a particle effect by detaching and hiding its root, which is how a pooled object becomes
 * free again. Trails are switched off on creation and reuse and start emitting only in OnActive.
 */
#include "presentation/battleview/pools/ParticleInstanceEffect.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

engine::SceneObject& ParticleInstanceEffect::RootToFree() {
    engine::SceneObject* root = _rootObject.Get();
    return root ? *root : Owner();
}

void ParticleInstanceEffect::FirstStart() {
    // A root set in the template is kept; otherwise the effect frees its own object.
    if (!_rootObject) _rootObject = &Owner();
    trail.clear();
    for (engine::TrailRenderer* renderer : Owner().GetComponentsInChildren<engine::TrailRenderer>(true))
        trail.emplace_back(renderer);
    Restore();
}

void ParticleInstanceEffect::Restore() {
    for (const auto& renderer : trail) {
        if (!renderer) continue;
        renderer->Clear();
        renderer->emitting = false;
    }
}

void ParticleInstanceEffect::OnActive() {
    for (const auto& renderer : trail)
        if (renderer) renderer->emitting = true;
}

void ParticleInstanceEffect::Update() {
    LevelFrontEnd* level = LevelFrontEnd::Current();
    if (!level || !Owner().ActiveInHierarchy()) return;
    engine::Camera* camera = level->BattleCamera();
    if (!camera) return;
    // Only height counts: 0.5 stays, while 1.05 or -0.2 frees the effect.
    const float height = camera->WorldToViewport(Owner().Position()).y;
    if (height < kViewportBottom || height > kViewportTop) Free();
}

void ParticleInstanceEffect::Free() {
    engine::SceneObject& root = RootToFree();
    if (!root.IsAlive()) return;
    // Detached first, so the hidden instance does not share the fate of the parent it was attached
    // to.
    root.SetParent(nullptr, true);
    root.SetActive(false);
}

} // namespace Tarvok::Battle::FrontEnd
