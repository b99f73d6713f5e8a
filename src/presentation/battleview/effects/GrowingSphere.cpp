/*
 * Runs one pooled sphere at a time through a cycle of appearing, growing and hiding. Play takes an
 * instance and resets it, Update scales it by elapsed time, and Release hides it and forgets it.
 * The owner has to call Update each frame, since nothing here advances by itself.
 */
#include "presentation/battleview/effects/GrowingSphere.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/pools/InstanceManager.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

void GrowingSphere::Play(const core::Ref<engine::Template>& prefab, const core::Vec3& position,
                         float radius) {
    InstanceManager* pools = InstanceManager::Instance();
    if (!prefab || !pools) return;
    // The old sphere is let go before a new one is requested, so if the pool yields nothing, no
    // sphere is left active.
    Release();
    engine::SceneObject* sphere = pools->GetInstanceByPrefab(prefab);
    if (!sphere) return;
    sphere->SetPosition(position);
    sphere->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    sphere->SetLocalScale(core::Vec3(0.0f));
    // The scale is a diameter, which suits a model one unit across: radius 3 gives a final scale
    // of 6.
    _final_size = core::Vec3(1.0f) * radius * 2.0f;
    _timer = 0.0f;
    _spawnedTrans = sphere;
    _isActive = true;
}

void GrowingSphere::Update(float seconds, float lifetime) {
    if (!_isActive) return;
    engine::SceneObject* sphere = Sphere();
    if (!sphere) {
        _isActive = false;
        return;
    }
    if (_timer < lifetime) {
        _timer += seconds;
        // With a lifetime of 0.5, a first step of 0.1 gives k = 0.2. A step that overshoots is
        // clamped to full size, and the release waits for the next call. A lifetime of zero never
        // gets here and releases at once.
        const float k = lifetime > 0.0f ? std::clamp(_timer / lifetime, 0.0f, 1.0f) : 1.0f;
        sphere->SetLocalScale(_final_size * k);
        return;
    }
    Release();
}

engine::SceneObject* GrowingSphere::Sphere() const {
    engine::SceneObject* sphere = _spawnedTrans.Get();
    return sphere && sphere->IsAlive() ? sphere : nullptr;
}

void GrowingSphere::Release() {
    // Pooled spheres are freed by hiding; one replaced mid-growth would otherwise stay
    // in the air for good.
    if (engine::SceneObject* sphere = Sphere()) sphere->SetActive(false);
    _spawnedTrans = nullptr;
    _isActive = false;
}

} // namespace Tarvok::Battle::FrontEnd
