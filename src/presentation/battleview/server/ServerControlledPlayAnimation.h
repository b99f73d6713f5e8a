/*
 * Declares an effect that plays through one of two engine components, a state animator or a clip
 * player, both held weakly. The public fields are settings, but _speed doubles as run state
 * because a freeze sets it to zero. Whether disabling cuts the animation short depends on
 * Interruptible.
 */
#pragma once
// Plays an animation when triggered: a named animator state, or a clip. After a
// guaranteed share of it the animation freezes on a random later frame, and stays
// frozen.
#include "presentation/battleview/server/ServerControlledEffect.h"

#include "core/Ref.h"
#include "engine/animation/AnimationClip.h"

#include <string>

namespace engine {
class ClipPlayer;
class StateAnimator;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ServerControlledPlayAnimation : public ViewOf<ServerControlledPlayAnimation, ServerControlledEffect> {
public:
    core::Ref<engine::AnimationClip> EffectClip;
    bool Interruptible = false;
    // A fraction of the animation, not seconds: at 0.8 a 2 second clip cannot freeze during its
    // first 1.6 seconds.
    float _guaranteedLength = 0.8f;
    // Leaving this empty selects the clip path, even when the owner has an animator.
    std::string _animatorStateName;
    float _speed = 1.0f;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("EffectClip", &ServerControlledPlayAnimation::EffectClip),
        core::Field("Interruptible", &ServerControlledPlayAnimation::Interruptible),
        core::Field("_guaranteedLength", &ServerControlledPlayAnimation::_guaranteedLength),
        core::Field("_animatorStateName", &ServerControlledPlayAnimation::_animatorStateName),
        core::Field("_speed", &ServerControlledPlayAnimation::_speed));

    ServerControlledPlayAnimation() = default;
    ServerControlledPlayAnimation(const ServerControlledPlayAnimation& other);

    void CustomStartActon() override;
    void CustomUpdateActon() override;
    void CustomDisableAction() override {
        // When not interruptible, the animation is left as it is on disable.
        if (Interruptible) StopEffect();
    }
    void PauseResumeAction(bool pause) override;
    void PlayEffect() override;
    void StopEffect() override;

    float Speed() const { return _speed; }

private:
    core::Weak<engine::ClipPlayer> _animationComp;
    core::Weak<engine::StateAnimator> _animatorComp;
    // Seconds, read from the player at each clip start; 0 means no clip has been started, and the
    // clip's freeze check is skipped.
    float _animLength = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
