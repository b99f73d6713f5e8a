/*
 * Drives either an animator state or a clip player found on the owner, and freezes it at a random
 * moment late in its run. CustomStartActon has to run first, because the other methods reach the
 * components through the weak references it fills and skip any that are empty. The freeze is
 * remembered by zeroing _speed, which playing and resuming both read.
 */
#include "presentation/battleview/server/ServerControlledPlayAnimation.h"

#include "core/fields/FieldOps.h"
#include "core/math/Random.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Tarvok::Battle::FrontEnd {
namespace {

// The even chance, taken once a frame, of freezing past the guaranteed share.
bool FreezeNow() { return core::SharedRandom().Value01() > 0.5f; }

} // namespace

ServerControlledPlayAnimation::ServerControlledPlayAnimation(const ServerControlledPlayAnimation& other)
    : ViewOf(other) {
    // The component references are not among kFields; CustomStartActon looks them up on the copy's
    // own owner.
    core::CopyFields(*this, other);
}

void ServerControlledPlayAnimation::CustomStartActon() {
    _animationComp = Owner().GetComponent<engine::ClipPlayer>();
    _animatorComp = Owner().GetComponent<engine::StateAnimator>();
}

void ServerControlledPlayAnimation::PlayEffect() {
    // A named state wins over the clip. Without an animator or a state name, the clip path below
    // runs instead.
    if (engine::StateAnimator* animator = _animatorComp.Get(); animator && !_animatorStateName.empty()) {
        animator->speed = _speed;
        animator->Play(_animatorStateName);
        return;
    }
    engine::ClipPlayer* player = _animationComp.Get();
    if (!player || !EffectClip) return;
    if (player->clip != EffectClip) player->clip = EffectClip;
    player->speed = _speed;
    _animLength = player->LengthSeconds();
    player->Stop();
    player->Play();
}

void ServerControlledPlayAnimation::CustomUpdateActon() {
    if (engine::StateAnimator* animator = _animatorComp.Get()) {
        const float time = animator->NormalizedTime();
        // Only the fraction of the loop counts: a normalized time of 2.85 gives 0.85, which passes
        // a share of 0.8. The random draw comes last, so it is made only past that share.
        if (time - std::floor(time) >= _guaranteedLength && FreezeNow()) {
            animator->speed = 0.0f;
            // Zeroing _speed as well keeps the freeze, since PauseResumeAction(false) and
            // PlayEffect write _speed back to the player.
            _speed = 0.0f;
        }
    }
    if (engine::ClipPlayer* player = _animationComp.Get(); player && player->clip && !player->Looping()) {
        // The length stays 0 until PlayEffect has started a clip, so the first test also prevents
        // a division by zero. A 2 second clip at 1.7 seconds gives 0.85.
        if (_animLength > 0.0f && player->TimeSeconds() / _animLength > _guaranteedLength && FreezeNow()) {
            player->speed = 0.0f;
            _speed = 0.0f;
        }
    }
}

void ServerControlledPlayAnimation::StopEffect() {
    if (engine::StateAnimator* animator = _animatorComp.Get()) {
        // PlayEffect sets the animator's speed again before playing, so a zero left here does not
        // block the next trigger.
        animator->speed = 0.0f;
        animator->Stop();
    }
    if (engine::ClipPlayer* player = _animationComp.Get()) player->Stop();
}

void ServerControlledPlayAnimation::PauseResumeAction(bool pause) {
    if (engine::ClipPlayer* player = _animationComp.Get()) player->speed = pause ? 0.0f : _speed;
}

} // namespace Tarvok::Battle::FrontEnd
