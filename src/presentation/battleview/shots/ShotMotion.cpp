/*
 * Turns elapsed time into a spin and a pulse, both based on the transform read in Start.
 */
#include "presentation/battleview/shots/ShotMotion.h"

#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr float kTurn = 6.28f;
}

void ShotRotatorConstant::Start() { _Rotation = Owner().LocalEulerAngles(); }

void ShotRotatorConstant::Play(float deltaSeconds) {
    _Rotation += _angularVelocity * deltaSeconds;
    Owner().SetLocalEulerAngles(_Rotation);
}

void ShotScalerWave::Start() {
    _startScale = Owner().LocalScale();
    // A period of zero or less holds the phase at 0, where the cosine is 1: the scale then stays
    // at 1.01 times the start for the default magnitude.
    _invertDuration = _period > 0.0f ? 1.0f / _period : 0.0f;
}

void ShotScalerWave::Play(float deltaSeconds) {
    _progress += _invertDuration * deltaSeconds;
    const float factor = 1.0f + _magnetude * _magnetude * std::cos(kTurn * _progress);
    Owner().SetLocalScale(_startScale * factor);
}

} // namespace Tarvok::Battle::FrontEnd
