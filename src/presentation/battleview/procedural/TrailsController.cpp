/*
 * Stretches the trail's lifetime around a pause. Pausing saves the normal lifetime and sets an
 * endless one, resuming sets the saved value plus the length of the pause, and UpdateAction later
 * puts the saved value back.
 */
#include "presentation/battleview/procedural/TrailsController.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void TrailsController::StartAction() {
    if (!trail) trail = Owner().GetComponent<engine::TrailRenderer>();
}

void TrailsController::PauseResumeAction(bool pause) {
    engine::TrailRenderer* renderer = trail.Get();
    if (!renderer || pause == _paused) return;
    _paused = pause;
    if (pause) {
        // A pause during the thaw of the last one keeps the normal lifetime.
        if (!_restorePending) trailTime = renderer->timeSeconds;
        _restorePending = false;
        pauseTime = Now();
        renderer->timeSeconds = engine::TrailRenderer::kForever;
        return;
    }
    resumeTime = Now();
    // With a lifetime of 1 and a pause of 3 seconds this gives 4, and the update returns it to 1 a
    // second after the resume.
    renderer->timeSeconds = trailTime + (resumeTime - pauseTime);
    _restorePending = true;
}

void TrailsController::UpdateAction() {
    engine::TrailRenderer* renderer = trail.Get();
    if (!_restorePending || !renderer || Now() - resumeTime < trailTime) return;
    renderer->timeSeconds = trailTime;
    _restorePending = false;
}

} // namespace Tarvok::Battle::FrontEnd
