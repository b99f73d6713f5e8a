/*
 * Moves or scales a scene part along a curve for a set time, then puts it back exactly as it was.
 * Kick and Pulse only arm the motion; UpdateAction plays it frame by frame from a rest value
 * stored once. Each frame is computed from that value, not from the part's current state, so
 * errors don't add up.
 */
#include "presentation/battleview/emitters/RetallEffect.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/BattleSound.h"

namespace Tarvok::Battle::FrontEnd {

// Falls back to the component's own object when no part is set or the part is gone.
engine::SceneObject* RetallEffect::Controlled() const {
    engine::SceneObject* part = _controlledTransform.Get();
    return part ? part : OwnerOrNull();
}

void RetallEffect::StartAction() {
    engine::SceneObject* part = Controlled();
    if (part && !_hasRest) {
        _startPos = part->LocalPosition();
        _hasRest = true;
    }
    if (_retallOnActivation) Kick();
}

void RetallEffect::Kick() {
    engine::SceneObject* part = Controlled();
    if (!part) return;
    // Covers a kick that comes before StartAction. Once taken, the rest position is not read
    // again, as the part may be displaced mid-recoil.
    if (!_hasRest) {
        _startPos = part->LocalPosition();
        _hasRest = true;
    }
    _active = true;
    _elapsed = 0.0f;
}

void RetallEffect::UpdateAction() {
    if (!_active || _paused) return;
    engine::SceneObject* part = Controlled();
    if (!part) return;
    _elapsed += Time().deltaSeconds;
    // The check for a time of zero or less also guards the division below. Halfway through the
    // default 1.7, at 0.85, the curve is read at 0.5.
    if (_elapsed > _retallTime || _retallTime <= 0.0f) {
        part->SetLocalPosition(_startPos);
        _active = false;
        return;
    }
    part->SetLocalPosition(_startPos +
                           _retallAxis * BattleSound::Evaluate(_retallCurve, _elapsed / _retallTime));
}

engine::SceneObject* ShotVisualScalingEffect::Controlled() const {
    engine::SceneObject* part = _controlledTransform.Get();
    return part ? part : OwnerOrNull();
}

void ShotVisualScalingEffect::StartAction() {
    engine::SceneObject* part = Controlled();
    if (part && !_hasScale) {
        _scale = part->LocalScale();
        _hasScale = true;
    }
}

// A pulse during a running one starts the curve over from the stored scale.
void ShotVisualScalingEffect::Pulse() {
    if (!Controlled()) return;
    _active = true;
    _elapsed = 0.0f;
}

void ShotVisualScalingEffect::UpdateAction() {
    if (!_active || _paused) return;
    engine::SceneObject* part = Controlled();
    if (!part) return;
    _elapsed += Time().deltaSeconds;
    if (_elapsed > _rescaleTime || _rescaleTime <= 0.0f) {
        part->SetLocalScale(_scale);
        _active = false;
        return;
    }
    // The curve multiplies the scale, so 1 means the part's normal size, whereas in the recoil 0
    // means rest.
    part->SetLocalScale(_scale * BattleSound::Evaluate(_rescaleCurve, _elapsed / _rescaleTime));
}

} // namespace Tarvok::Battle::FrontEnd
