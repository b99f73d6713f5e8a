/*
 * Moves an object's local scale between two edge values over a fixed time. PlayEffect picks the
 * start and end of the leg, CustomUpdateActon interpolates each frame and closes the run, and
 * _revert carries the direction from one run to the next. CustomStartActon must come first, as
 * nothing moves without a target.
 */
#include "presentation/battleview/server/ServerControlledScaleObject.h"

#include "core/fields/FieldOps.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::FrontEnd {

ServerControlledScaleObject::ServerControlledScaleObject(const ServerControlledScaleObject& other)
    : ViewOf(other) {
    core::CopyFields(*this, other);
}

void ServerControlledScaleObject::CustomStartActon() {
    _target = _affectedTransform.Get() ? _affectedTransform.Get() : &Owner();
    // The sign of the duration is dropped, and zero turns scaling off: PlayEffect and
    // CustomUpdateActon return early on it.
    _scaleTimer = std::abs(_scaleTimer);
    if (_scaleTimer == 0.0f) return;
    _timer = 0.0f;
    _revert = false;
    _active = false;
}

void ServerControlledScaleObject::PlayEffect() {
    // A trigger during a run is ignored, so a leg in progress is not restarted.
    if (!_target || _scaleTimer == 0.0f || _edgeScaleValues.size() < 2 || _active) return;
    const bool back = _mode == EScaleMode::ScaleStopRevert && _revert;
    _prevTrgScale = back ? _edgeScaleValues[1] : _edgeScaleValues[0];
    _nextTrgScale = back ? _edgeScaleValues[0] : _edgeScaleValues[1];
    _timer = 0.0f;
    _active = true;
}

void ServerControlledScaleObject::Reverse() {
    _prevTrgScale = _edgeScaleValues[1];
    _nextTrgScale = _edgeScaleValues[0];
    _revert = true;
}

void ServerControlledScaleObject::CustomUpdateActon() {
    if (!_target || _scaleTimer == 0.0f || !_active) return;
    if (_timer < _scaleTimer) {
        float t = _timer / _scaleTimer;
        if (_mode == EScaleMode::PingPongScale) {
            // Both legs share one duration. With 1 second, 0.25 gives t = 0.5, halfway out; 0.75
            // gives 1.5, which swaps the edges and becomes 0.5, halfway back.
            t *= 2.0f;
            if (t > 1.0f) {
                if (!_revert) Reverse();
                t -= 1.0f;
            }
        }
        _target->SetLocalScale(_prevTrgScale + (_nextTrgScale - _prevTrgScale) * std::clamp(t, 0.0f, 1.0f));
        _timer += Time().deltaSeconds;
    }
    if (_timer >= _scaleTimer) {
        _active = false;
        // In ScaleStopRevert this sends the next trigger the other way. In PingPongScale, Reverse
        // has set the flag during the run, so the flip clears it for the next one.
        _revert = !_revert;
    }
}

void ServerControlledScaleObject::StopEffect() {
    if (!_target || _edgeScaleValues.empty()) return;
    _prevTrgScale = _target->LocalScale();
    _nextTrgScale = _edgeScaleValues[0];
    _timer = _scaleTimer - _timer;
    _active = true;
}

} // namespace Tarvok::Battle::FrontEnd
