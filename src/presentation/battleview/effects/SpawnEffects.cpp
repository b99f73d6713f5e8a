/*
 * Places pooled objects in the scene when something is hit or destroyed. The hit and destroy
 * effects share SpawnAt, which picks a template, takes an instance from the pools, sets its sound
 * volume, places it and then lights it like the owner. The bullet effect takes a shorter path with
 * a single template. Without pools, or when they yield no instance, nothing is spawned.
 */
#include "presentation/battleview/effects/SpawnEffects.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/destroy/DestroyableView.h"
#include "presentation/battleview/effects/BulletDestroyEffect.h"
#include "presentation/battleview/effects/SoundLevelEqualizer.h"
#include "presentation/battleview/level/BattleSound.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/lighting/LightManager.h"
#include "presentation/battleview/pools/InstanceManager.h"

namespace Tarvok::Battle::FrontEnd {

engine::SceneObject* SpawnObjectSettings::SpawnAt(engine::SceneObject& effect,
                                                  EntityView* lightingOwner) const {
    InstanceManager* pools = InstanceManager::Instance();
    if (_spawnPrefab.empty() || !pools) return nullptr;
    // The offset is in the effect's own space, so it turns and scales with the effect.
    const core::Vec3 point = effect.TransformPoint(_offset);
    // The cast cuts off the fraction, and the small margin keeps the index below the size: three
    // templates draw from 0 to 2.999 and give 0, 1 or 2.
    const int pick =
        static_cast<int>(BattleSound::Random(0.0f, static_cast<float>(_spawnPrefab.size()) - 0.001f));
    engine::SceneObject* spawned = pools->GetInstanceByPrefab(_spawnPrefab[static_cast<size_t>(pick)]);
    if (!spawned) return nullptr;
    // An explosion's sound keeps to the player's sound volume, silent when sounds are off.
    if (SoundLevelEqualizer* equalizer = SoundLevelEqualizer::Instance())
        equalizer->EqualizeSceneSounds(*spawned);
    if (_isParented) spawned->SetParent(effect.Parent(), true);
    // Set after parenting, as a world position, so the object lands on the point whichever parent
    // it has.
    spawned->SetPosition(point);
    // A parented object gets the identity as its local rotation and so follows the parent's
    // orientation; a free one copies the effect's world rotation. When off, no rotation is set
    // here.
    if (_sincronizeRotation) {
        if (_isParented)
            spawned->SetLocalRotation(core::Quat(1, 0, 0, 0));
        else
            spawned->SetRotation(effect.Rotation());
    }
    if (lightingOwner)
        lightingOwner->LevelFront().Lights().SetMaterialForSpawnedObject(*lightingOwner, *spawned);
    return spawned;
}

// Asks for one instance per entry; a template listed twice is requested twice.
std::vector<CachRequest> SpawnObjectSettings::Requests() const {
    std::vector<CachRequest> requests;
    for (const auto& prefab : _spawnPrefab)
        requests.push_back({prefab, 1});
    return requests;
}

// The hit point is ignored: the object appears at the effect's offset wherever the hit landed.
void HitEffect_SpawnObject::ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) {
    (void)hitPoint;
    SpawnAt(Owner(), view.EntityOwner());
}

void DestroyEffect_SpawnObject::ObjectDestroyed(DestroyableView& view) {
    SpawnAt(Owner(), view.EntityOwner());
}

void BulletDestroyEffect::ObjectDestroyed() {
    InstanceManager* pools = InstanceManager::Instance();
    if (!_spawnPrefab || !pools) return;
    engine::SceneObject* spawned = pools->GetInstanceByPrefab(_spawnPrefab);
    if (!spawned) return;
    spawned->SetPosition(Owner().TransformPoint(_offset));
    if (_sincronizeRotation) spawned->SetRotation(Owner().Rotation());
}

} // namespace Tarvok::Battle::FrontEnd
