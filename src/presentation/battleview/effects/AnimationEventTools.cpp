/*
 * Turns animation events, which arrive as a function name and one string argument, into calls on
 * an animator or the sound manager. The argument is a flag name for the animator and a resource
 * path for the sound. Events with other function names are ignored.
 */
#include "presentation/battleview/effects/AnimationEventTools.h"

#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"

namespace Tarvok::Battle::FrontEnd {

void AnimatorExtension::Awake() {
    // A reference that is already set is kept; only an empty one falls back to the animator on the
    // same object.
    if (!_animator) _animator = Owner().GetComponent<engine::StateAnimator>();
}

void AnimatorExtension::SetBoolTrue(std::string_view name) {
    if (engine::StateAnimator* animator = _animator.Get()) animator->SetBool(name, true);
}

void AnimatorExtension::SetBoolFalse(std::string_view name) {
    if (engine::StateAnimator* animator = _animator.Get()) animator->SetBool(name, false);
}

void AnimatorExtension::OnAnimationEvent(std::string_view function, std::string_view argument) {
    if (function == "SetBoolTrue") SetBoolTrue(argument);
    if (function == "SetBoolFalse") SetBoolFalse(argument);
}

void SoundExtension::PlayOnShotSound(const core::Ref<engine::AudioClip>& clip) {
    Nimbra::Common::SoundManager::PlayIntarface(clip, 1.0f, false, 0.0f, 1.0f);
}

void SoundExtension::OnAnimationEvent(std::string_view function, std::string_view argument) {
    if (function != "PlayOnShotSound") return;
    // The clip is loaded by path on each event, and the result is handed on without a check here.
    PlayOnShotSound(Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(argument));
}

} // namespace Tarvok::Battle::FrontEnd
