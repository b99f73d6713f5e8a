/*
 * Moves its owner by _copyPosOffset whenever the level's scroll reaches a mark taken from the
 * owner's z, then takes a new mark from the new place.
 */
#include "presentation/battleview/map/SurfacePlaneCloner.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void SurfacePlaneCloner::Awake() { _checkedZCoord = Owner().Position().z - _activationOffset; }

void SurfacePlaneCloner::UpdateAction() {
    LevelFrontEnd* level = Level();
    // With z 100 and an offset of -50 the mark is 150; a scroll of exactly 150 already jumps.
    if (!level || level->Scrolling() < _checkedZCoord) return;
    Owner().SetPosition(Owner().Position() + _copyPosOffset);
    _checkedZCoord = Owner().Position().z - _activationOffset;
}

} // namespace Tarvok::Battle::FrontEnd
