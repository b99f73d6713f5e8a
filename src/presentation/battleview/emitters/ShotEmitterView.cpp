/*
 * Plays what is seen and heard of a shot: the barrel's recoil, a pooled muzzle flash and the
 * sound. Each part is optional, so a missing recoil or flash doesn't hold back the sound.
 */
#include "presentation/battleview/emitters/ShotEmitterView.h"

#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/emitters/RetallEffect.h"
#include "presentation/battleview/level/BattleSound.h"
#include "presentation/battleview/pools/InstanceManager.h"

namespace Tarvok::Battle::FrontEnd {

void ShotEmitterView::Shot(uint8_t emitterBarrel, const core::Vec2& direction) {
    // Recoils are matched to barrels by index; a barrel past the end of the list simply has none.
    if (emitterBarrel < _retallEffect.size())
        if (RetallEffect* recoil = _retallEffect[emitterBarrel].Get()) recoil->Kick();
    InstanceManager* pools = InstanceManager::Instance();
    if (_shotFiringEffect && pools) {
        if (engine::SceneObject* flash = pools->GetInstanceByPrefab(_shotFiringEffect)) {
            // Parented first, because the barrel position is local to the emitter.
            flash->SetParent(&Owner(), false);
            flash->SetLocalPosition(GetBarrelPosition(emitterBarrel));
            const core::Vec3 look(direction.x, 0.0f, direction.y);
            // A zero direction can't be normalised, so the flash then keeps the rotation it has.
            if (glm::length(look) > 0.0f) flash->SetRotation(core::LookRotation(glm::normalize(look)));
        }
    }
    BattleSound::Play(_shotSound, _valume);
}

std::vector<CachRequest> ShotEmitterView::Prefabs() const {
    return {{_shotFiringEffect, kMuzzlePoolCount}, {_shotModel, kModelPoolCount}};
}

} // namespace Tarvok::Battle::FrontEnd
