/*
 * Plays what is seen and heard when a barrel fires: its recoil, a pooled muzzle flash turned along
 * the shot, and the sound. Each part is optional, so a missing recoil, prefab or pool does not
 * stop the sound.
 */
#include "battle/view/emitters/ShotEmitterView.h"

#include "battle/view/emitters/RetallEffect.h"
#include "battle/view/level/BattleSound.h"
#include "battle/view/pools/InstanceManager.h"
#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void ShotEmitterView::Shot(uint8_t emitterBarrel, const core::Vec2& direction) {
    if (emitterBarrel < _retallEffect.size())
        if (RetallEffect* recoil = _retallEffect[emitterBarrel].Get()) recoil->Kick();
    InstanceManager* pools = InstanceManager::Instance();
    if (_shotFiringEffect && pools) {
        if (engine::SceneObject* flash = pools->GetInstanceByPrefab(_shotFiringEffect)) {
            flash->SetParent(&Owner(), false);
            flash->SetLocalPosition(GetBarrelPosition(emitterBarrel));
            // The flat direction lies in the ground plane: (0, 1) becomes (0, 0, 1). A zero
            // direction keeps the flash's rotation, as it cannot be normalized.
            const core::Vec3 look(direction.x, 0.0f, direction.y);
            if (glm::length(look) > 0.0f) flash->SetRotation(core::LookRotation(glm::normalize(look)));
        }
    }
    BattleSound::Play(_shotSound, _valume);
}

std::vector<CachRequest> ShotEmitterView::Prefabs() const {
    return {{_shotFiringEffect, kMuzzlePoolCount}, {_shotModel, kModelPoolCount}};
}

} // namespace Tarvok::Battle::FrontEnd
