#include "presentation/battleview/map/OnBecomeVisible.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void OnBecomeVisible::UpdateAction() {
    if (_isActivated) return;
    LevelFrontEnd* level = LevelFrontEnd::Current();
    engine::Camera* camera = level ? level->BattleCamera() : nullptr;
    // Before the first applied frame the camera has not been placed: it sits at the
    // origin and would see every trigger at once.
    if (!camera || level->FullyProcessedFrame() <= 0) return;
    const core::Vec3 viewport = camera->WorldToViewport(Owner().Position());
    if (!InWindow(viewport.x, viewport.y)) return;
    _isActivated = true;
    BecameVisible();
}

} // namespace Tarvok::Battle::FrontEnd
