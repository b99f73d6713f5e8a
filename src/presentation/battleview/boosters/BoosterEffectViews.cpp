/*
 * Turns booster pickups into a new bullet model or new rays for the listed weapons. ProcessEvent
 * drives it: it raises the level, lets the derived class pick an entry of its _effectLevels, and
 * passes the index to AcceptEffect, which updates the emitters that still exist. Prefabs
 * separately lists one request for the template of each level.
 */
#include "presentation/battleview/boosters/BoosterEffectViews.h"

#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/rays/RayWeaponEmitterView.h"

namespace Tarvok::Battle::FrontEnd {

void BoosterEffectView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (simpleAction.EventNumber() != kBoosterPickedEvent) return;
    // The level rises before the pick, so with entries at levels 1 and 3 the first pickup gives
    // index 0 and the third gives index 1.
    ++_currentBoosterLevel;
    int index = 0;
    UpdateEffectIndex(index);
    AcceptEffect(index);
}

void BoosterEffect_ChangeBullet::AcceptEffect(int effectIndex) {
    // PickIndex gives 0 for an empty list too, so this check is what stops a read from an empty
    // _effectLevels.
    if (effectIndex < 0 || static_cast<size_t>(effectIndex) >= _effectLevels.size()) return;
    const BulletEffectLevel& level = _effectLevels[static_cast<size_t>(effectIndex)];
    for (const auto& weak : _bulletsEmitters)
        if (ShotEmitterView* emitter = weak.Get()) emitter->ChangeBulletPrefab(level.BulletPrefab());
}

std::vector<CachRequest> BoosterEffect_ChangeBullet::Prefabs() const {
    std::vector<CachRequest> requests;
    for (const BulletEffectLevel& level : _effectLevels)
        requests.push_back({level.BulletPrefab(), 1});
    return requests;
}

void BoosterEffect_ChangeRay::AcceptEffect(int effectIndex) {
    if (effectIndex < 0 || static_cast<size_t>(effectIndex) >= _effectLevels.size()) return;
    const RayEffectLevel& level = _effectLevels[static_cast<size_t>(effectIndex)];
    for (const auto& weak : _rayEmitters)
        if (RayWeaponEmitterView* weapon = weak.Get()) weapon->ChangeRaysByBoosterEffect(level);
}

std::vector<CachRequest> BoosterEffect_ChangeRay::Prefabs() const {
    std::vector<CachRequest> requests;
    for (const RayEffectLevel& level : _effectLevels)
        requests.push_back({level.RayPrefab(), 1});
    return requests;
}

} // namespace Tarvok::Battle::FrontEnd
