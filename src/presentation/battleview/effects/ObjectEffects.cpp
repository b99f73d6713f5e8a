/*
 * Carries out the visible reactions to hits and destruction on an entity's own objects. A hit only
 * rewinds the flag sequence, which UpdateEffect then plays over the following frames, while the
 * destruction effects act at once. The object-switching effects also set the opposite state at
 * start, so that destruction has something to change. Targets are held weakly, and those that are
 * gone are skipped.
 */
#include "presentation/battleview/effects/ObjectEffects.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/battleview/destroy/DestroyableView.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/lighting/BrdfLightSource.h"
#include "presentation/battleview/lighting/LightManager.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

void HitEffect_Animated::CustomStart() {
    // UpdateEffect looks only at the current action, so the list has to be in time order. The
    // stable sort keeps the listed order for equal delays.
    std::stable_sort(
        _flagActions.begin(), _flagActions.end(),
        [](const SetFlagAction& a, const SetFlagAction& b) { return a.TimeDelay() < b.TimeDelay(); });
}

void HitEffect_Animated::ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) {
    (void)view;
    (void)hitPoint;
    // A hit during a running sequence starts it over from the first action; flags already set are
    // not undone.
    _objectHitted = true;
    _hittedDelay = 0.0f;
    _currentActionIndex = 0;
}

void HitEffect_Animated::UpdateEffect(float deltaTime) {
    if (_isPaused || !_objectHitted) return;
    if (_flagActions.empty()) {
        _objectHitted = false;
        return;
    }
    const SetFlagAction& action = _flagActions[_currentActionIndex];
    // Delays count from the hit, not from the previous action. The test comes before the time is
    // added, so a zero delay fires on the first update. At most one action fires per update: two
    // with delay 0 take two frames.
    if (_hittedDelay >= action.TimeDelay()) {
        if (engine::StateAnimator* animator = _animator.Get())
            animator->SetBool(action.FlagName(), action.Value());
        if (++_currentActionIndex >= _flagActions.size()) {
            _objectHitted = false;
            return;
        }
    }
    _hittedDelay += deltaTime;
}

void MaterialBinding::Apply(EntityView* entity) const {
    engine::Renderer* target = _target.Get();
    if (!target || !_material) return;
    // A material that does not use the BRDF lighting needs no entity or light and can be shared as
    // it is.
    if (!LightManager::IsMaterialUseBRDF(*_material)) {
        target->SetSharedMaterial(_material);
        return;
    }
    if (!entity) return;
    BrdfLightSource* light = entity->LevelFront().Lights().GetLightSourceByID(entity->LightSourceID());
    if (!light) return;
    // The light is written into a clone, so other users of the shared material do not take on this
    // entity's lighting.
    core::Ref<engine::Material> copy = _material->Clone();
    const core::Vec3 position = entity->RootObject() ? entity->RootObject()->Position() : core::Vec3(0.0f);
    LightManager::ApplyLightToMaterial(*light, position, *copy);
    target->SetSharedMaterial(copy);
}

void DestroyEffect_ChangeMaterial::ObjectDestroyed(DestroyableView& view) {
    for (const MaterialBinding& binding : _bindings)
        binding.Apply(view.EntityOwner());
}

void DestroyEffect_DisableObjects::CustomStart() {
    for (const auto& object : _objectsToDeactivate)
        if (object) object->SetActive(true);
}

void DestroyEffect_DisableObjects::ObjectDestroyed(DestroyableView& view) {
    (void)view;
    for (const auto& object : _objectsToDeactivate)
        if (object) object->SetActive(false);
}

void DestroyEffect_EnableObjects::CustomStart() {
    for (const auto& object : _objectsToActivate)
        if (object) object->SetActive(false);
}

void DestroyEffect_EnableObjects::ObjectDestroyed(DestroyableView& view) {
    (void)view;
    for (const auto& object : _objectsToActivate) {
        if (!object) continue;
        object->SetActive(true);
        // Takes the rotation the owner has at the moment of destruction.
        if (_sincronizeRotation) object->SetRotation(Owner().Rotation());
    }
}

void HitEffect_Custom::ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) {
    (void)view;
    (void)hitPoint;
    _customEffect.Invoke();
}

void DestroyEffect_Custom::ObjectDestroyed(DestroyableView& view) {
    (void)view;
    _customEffect.Invoke();
}

} // namespace Tarvok::Battle::FrontEnd
