/*
 * Rebuilds the line from an emitter through its shots on each update. It follows the PrevShot
 * links from the latest shot into a fixed array, then copies the points to the line renderer if
 * there is one.
 */
#include "presentation/battleview/drawers/LinkedShotDrawer.h"

#include "engine/particles/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/shots/ShotView.h"

namespace Tarvok::Battle::FrontEnd {

void LinkedShotDrawer::StartAction() {
    ShotDrawer::StartAction();
    _shotRenderer = Owner().GetComponent<engine::LineRenderer>();
}

void LinkedShotDrawer::UpdateAction() {
    if (_shotQueue.empty()) return;
    ShotEmitterView* emitter = Emitter();
    engine::LineRenderer* line = _shotRenderer.Get();
    if (!emitter) return;
    positions[0] = emitter->Owner().Position();
    int walked = 0;
    // Slot 0 belongs to the emitter, so at most 99 shots fit. The walk also stops at the first
    // removed shot, leaving out any behind it.
    for (ShotView* shot = LastShot(); shot && !shot->Removed() && walked + 1 < kMaxPositions;
         shot = shot->PrevShot()) {
        engine::SceneObject* model = shot->ModelTransform();
        positions[static_cast<size_t>(walked + 1)] = model ? model->Position() : shot->Position();
        ++walked;
    }
    // The emitter and every walked shot but the oldest: one shot alone draws no line.
    _drawn = walked;
    if (!line) return;
    // With three shots, slots 0 to 3 are filled but three points are drawn: the emitter and the
    // two latest shots.
    line->SetPositionCount(walked);
    for (int i = 0; i < walked; ++i)
        line->SetPosition(i, positions[static_cast<size_t>(i)]);
}

} // namespace Tarvok::Battle::FrontEnd
