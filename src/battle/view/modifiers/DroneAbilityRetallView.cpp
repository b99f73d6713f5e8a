/*
 * Shows a pooled sphere that grows from nothing to the ability's radius and is then switched off.
 * ProcessEvent starts it through Show, and CustomUpdateActon scales it each update until Release.
 */
#include "battle/view/modifiers/DroneAbilityRetallView.h"

#include "battle/view/pools/InstanceManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <variant>

namespace Tarvok::Battle::FrontEnd {

void DroneAbilityRetallView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (simpleAction.EventNumber() != kTriggeredEvent) return;
    const auto* data = std::get_if<Core::DroneAbilityData>(&simpleAction.CustomData);
    // Data with a cooldown still above zero starts no effect.
    if (!data || data->Cooldown > 0.0f) return;
    Show(data->Radius);
}

engine::SceneObject* DroneAbilityRetallView::Sphere() const {
    engine::SceneObject* sphere = _spawnedTrans.Get();
    return sphere && sphere->IsAlive() ? sphere : nullptr;
}

void DroneAbilityRetallView::Release() {
    // A sphere replaced mid-growth would otherwise stay in the air for good.
    if (engine::SceneObject* sphere = Sphere()) sphere->SetActive(false);
    _spawnedTrans = nullptr;
    _isActive = false;
}

void DroneAbilityRetallView::Show(float radius) {
    InstanceManager* pools = InstanceManager::Instance();
    if (!_spawnPrefab || !pools) return;
    // The old sphere is released before the new one is taken, so at most one is tracked.
    Release();
    engine::SceneObject* sphere = pools->GetInstanceByPrefab(_spawnPrefab);
    if (!sphere) return;
    sphere->SetPosition(Owner().Position());
    sphere->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    sphere->SetLocalScale(core::Vec3(0.0f));
    if (radius <= 0.0f) radius = kFullRadius;
    // Scale follows the diameter: a radius of 3 gives 6 per axis, and halfway through _effectTTL
    // the sphere is at 3.
    _final_size = core::Vec3(1.0f) * radius * 2.0f;
    _timer = 0.0f;
    _spawnedTrans = sphere;
    _isActive = true;
}

void DroneAbilityRetallView::CustomUpdateActon() {
    if (!_isActive) return;
    engine::SceneObject* sphere = Sphere();
    if (!sphere) {
        _isActive = false;
        return;
    }
    if (_timer < _effectTTL) {
        _timer += Time().deltaSeconds;
        const float k = _effectTTL > 0.0f ? std::clamp(_timer / _effectTTL, 0.0f, 1.0f) : 1.0f;
        sphere->SetLocalScale(_final_size * k);
        return;
    }
    // Reached on the update after the one that set full size, so the full sphere is not cut short.
    Release();
}

} // namespace Tarvok::Battle::FrontEnd
