/*
 * Plays a one-shot swell and spin on the owner: entering _state restarts the clock, Update poses
 * the owner from it, and Finish restores the rest pose.
 */
#include "presentation/home/map/MapIconOpeningMotion.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"

#include "core/math/Rotation.h"
#include <cmath>

#include <numbers>

namespace Tarvok::Emvironments::Base {

void MapIconOpeningMotion::OnStateEntered(engine::StateAnimator& animator, std::string_view state) {
    if (state != _state) return;
    animator_ = &animator;
    running_ = true;
    time_ = 0.0f;
}

void MapIconOpeningMotion::Update() {
    if (!running_) return;
    time_ += Time().deltaSeconds;
    const float t = _seconds > 0.0f ? std::min(time_ / _seconds, 1.0f) : 1.0f;
    const float pi = std::numbers::pi_v<float>;
    Owner().SetLocalScale(core::Vec3(1.0f + _swell * std::sin(pi * t)));
    // The smoothstep eases the turn in and out: t of 0.25 gives about 56 degrees, 0.5 gives 180.
    Owner().SetLocalRotation(core::AngleAxis(360.0f * t * t * (3.0f - 2.0f * t), core::Vec3(0, 1, 0)));
    if (t >= 1.0f) Finish();
}

void MapIconOpeningMotion::Finish() {
    running_ = false;
    Owner().SetLocalScale(core::Vec3(1.0f));
    Owner().SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Moves on only if the animator is still in _state, so a state played meanwhile is not
    // overridden.
    if (animator_ && !_restState.empty() && animator_->CurrentState() == _state) animator_->Play(_restState);
}

} // namespace Tarvok::Emvironments::Base
