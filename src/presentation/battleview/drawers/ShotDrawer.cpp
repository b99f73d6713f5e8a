/*
 * Keeps an emitter's shots in firing order and manages the drawer's registration with the level's
 * shot manager. StartAction registers the drawer under its emitter, AddShot and RemoveShot then
 * maintain the queue, and DisableAction withdraws the registration. The queue holds weak
 * references, so a shot can vanish while its entry remains.
 */
#include "presentation/battleview/drawers/ShotDrawer.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/shots/FrontShotManager.h"
#include "presentation/battleview/shots/ShotView.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

void ShotDrawer::AddShot(ShotView& shot) {
    // Shots that went without a word (a level torn down) no longer belong in the chain.
    while (!_shotQueue.empty() && !_shotQueue.front())
        _shotQueue.pop_front();
    // The link is taken before the shot is queued, since afterwards back() would be the shot
    // itself. With A queued, adding B links B to A.
    shot.SetPrevShot(_shotQueue.empty() ? nullptr : _shotQueue.back().Get());
    _shotQueue.emplace_back(&shot);
    _lastShot = &shot;
}

void ShotDrawer::RemoveShot(ShotView& shot) {
    // Shots may leave from the middle, so the whole queue is searched; an unknown shot changes
    // nothing.
    auto found = std::find_if(_shotQueue.begin(), _shotQueue.end(),
                              [&](const core::Weak<ShotView>& queued) { return queued.Get() == &shot; });
    if (found != _shotQueue.end()) _shotQueue.erase(found);
}

void ShotDrawer::StartAction() {
    // An emitter given earlier through SetEmitter takes precedence over the one on the owner.
    if (!_emitter) _emitter = Owner().GetComponent<ShotEmitterView>();
    LevelFrontEnd* level = LevelFrontEnd::Current();
    ShotEmitterView* emitter = _emitter.Get();
    if (!emitter || !level) return;
    level->ShotManager().RegisterShotDrawer(*emitter, *this);
    _registered = true;
}

void ShotDrawer::DisableAction() { Unregister(); }

void ShotDrawer::Unregister() {
    if (!_registered) return;
    // Cleared before the lookups, so a repeated call returns at once even if the level or emitter
    // is gone.
    _registered = false;
    LevelFrontEnd* level = LevelFrontEnd::Current();
    ShotEmitterView* emitter = _emitter.Get();
    // Only this drawer's own registration goes: an emitter keeps its first drawer.
    if (level && emitter && level->ShotManager().DrawerOf(*emitter) == this)
        level->ShotManager().UnRegisterShotDrawer(*emitter);
}

} // namespace Tarvok::Battle::FrontEnd
