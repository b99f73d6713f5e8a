/*
 * Runs a pooled shot's visible life: hidden, growing to full size, then releasing part by part
 * until the object is switched off. Update advances either the growth or the release, never both,
 * and _stateTime is restarted when a release begins. Restore undoes what a release changed so that
 * the instance can be used again, and OnActive lets its trails draw.
 */
#include "presentation/battleview/shots/ShotDescripter.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/pools/InstanceManager.h"

namespace Tarvok::Battle::FrontEnd {

void ShotDescripter::FirstStart() {
    trail.clear();
    for (engine::TrailRenderer* renderer : Owner().GetComponentsInChildren<engine::TrailRenderer>(true))
        trail.emplace_back(renderer);
    StopTrails();
}

void ShotDescripter::StopTrails() {
    for (const auto& renderer : trail) {
        if (!renderer) continue;
        // Dropping the old points keeps a reused shot from showing the trail of its previous
        // flight.
        renderer->Clear();
        renderer->emitting = false;
    }
}

void ShotDescripter::Restore() {
    StopTrails();
    // ReleaseStep switched these parts off one by one, so they must be turned on again before
    // reuse.
    for (const ResidualObjects& residual : _customReleaseQueue)
        if (engine::SceneObject* target = residual._target.Get()) target->SetActive(true);
    _disablingQueue.clear();
    // Skipped before Start has run, since Start sets the same values itself.
    if (_placed) {
        Owner().SetLocalScale(core::Vec3(kHiddenScale));
        _faded = false;
        _currentState = ShotState::Idle;
        _stateTime = 0.0f;
    }
}

void ShotDescripter::OnActive() {
    _currentState = ShotState::Idle;
    _stateTime = 0.0f;
    for (const auto& renderer : trail)
        if (renderer) renderer->emitting = true;
}

void ShotDescripter::Start() {
    _placed = true;
    Owner().SetLocalScale(core::Vec3(kHiddenScale));
    _faded = false;
    // A zero grow-in time shows the shot at full size at once.
    _startFadeTimeInv = _startFadeTime > 0.0f ? 1.0f / _startFadeTime : 0.0f;
    _currentState = ShotState::Idle;
    _stateTime = 0.0f;
}

void ShotDescripter::Update() {
    const float delta = Time().deltaSeconds;
    // A shot released while still growing keeps the scale it had reached.
    if (_currentState == ShotState::Releasing) {
        ReleaseStep(delta);
        return;
    }
    _stateTime += delta;
    GrowIn();
}

void ShotDescripter::GrowIn() {
    if (_faded) return;
    const float k = _startFadeTimeInv > 0.0f ? _stateTime * _startFadeTimeInv : 1.0f;
    if (k >= 1.0f) {
        Owner().SetLocalScale(core::Vec3(1.0f));
        _faded = true;
    } else {
        Owner().SetLocalScale(core::Vec3(k));
    }
}

BulletDestroyEffect* ShotDescripter::ShotDestroyEffect() {
    if (!_shotDestroyEffect.found) {
        _shotDestroyEffect.effect = engine::FindComponentOf<BulletDestroyEffect>(Owner());
        // Set even when nothing was found, so a shot without the effect is not searched again.
        _shotDestroyEffect.found = true;
    }
    return _shotDestroyEffect.effect.Get();
}

void ShotDescripter::OnHit() { SpawnEffect(_hitEffect); }

void ShotDescripter::Release() {
    if (_customReleaseQueue.empty()) {
        Owner().SetActive(false);
        return;
    }
    _currentState = ShotState::Releasing;
    _stateTime = 0.0f;
    // Works on a copy, because ReleaseStep pops entries while Restore needs the full list later.
    _disablingQueue.assign(_customReleaseQueue.begin(), _customReleaseQueue.end());
    if (!_destroyEffectOnHitOnly)
        SpawnEffect(_destroyEffect);
    else if (_hitEffect)
        SpawnEffect(_silentDestroyEffect);
}

// Handles at most one part per frame, and only the front one. Delays count from the release, not
// from the previous part: with 0.2 and 0.5 the parts go at those times and the object on the
// following update. With 0.5 before 0.2, the second waits for the first.
void ShotDescripter::ReleaseStep(float deltaSeconds) {
    _stateTime += deltaSeconds;
    if (_disablingQueue.empty()) {
        Owner().SetActive(false);
        return;
    }
    if (_disablingQueue.front()._delay <= _stateTime) {
        if (engine::SceneObject* target = _disablingQueue.front()._target.Get()) target->SetActive(false);
        _disablingQueue.pop_front();
    }
}

void ShotDescripter::SpawnEffect(const core::Ref<engine::Template>& prefab) const {
    InstanceManager* pools = InstanceManager::Instance();
    // An unset effect or an absent pool manager simply means no effect is shown.
    if (!prefab || !pools) return;
    if (engine::SceneObject* effect = pools->GetInstanceByPrefab(prefab))
        effect->SetPosition(Owner().Position());
}

std::vector<CachRequest> ShotDescripter::Prefabs() const {
    // An unset effect still yields an entry, with an empty reference.
    return {{_hitEffect, kEffectPoolCount}, {_destroyEffect, kEffectPoolCount}};
}

} // namespace Tarvok::Battle::FrontEnd
