/*
 * Ties an effect's trail renderers to its pool life: FirstStart gathers and silences them, Restore
 * wipes and silences them again, and OnActive lets them emit.
 */
#include "presentation/battleview/shots/ShotEffect.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void ShotEffect::FirstStart() {
    trail.clear();
    for (engine::TrailRenderer* renderer : Owner().GetComponentsInChildren<engine::TrailRenderer>(true))
        trail.emplace_back(renderer);
    Restore();
}

void ShotEffect::Restore() {
    // The references are weak, so a renderer destroyed since FirstStart is skipped.
    for (const auto& renderer : trail) {
        if (!renderer) continue;
        renderer->Clear();
        renderer->emitting = false;
    }
}

void ShotEffect::OnActive() {
    for (const auto& renderer : trail)
        if (renderer) renderer->emitting = true;
}

} // namespace Tarvok::Battle::FrontEnd
