/*
 * Plays the chest's animator states by name and turns its animation events back into calls.
 * OpenAnimation stores a callback and starts the opening; the opened event later reaches
 * CrateOpened, which runs it.
 */
#include "presentation/windows/scopes/ChestModelDefinition.h"

#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"

namespace Tarvok::GUI::Scopes {

ChestModelDefinition::ChestModelDefinition(const ChestModelDefinition& other)
    : ComponentOf(other)
    , _cameraHandlerTarnsform(other._cameraHandlerTarnsform)
    , _openState(other._openState)
    , _fadeInState(other._fadeInState)
    , _idleState(other._idleState) {}

void ChestModelDefinition::Awake() { _animationController = Owner().GetComponent<engine::StateAnimator>(); }

// Looks the animator up again when it is not held, so a state can be asked for before Awake has
// run. Without an animator nothing plays.
void ChestModelDefinition::PlayState(const std::string& state) {
    if (!_animationController) _animationController = Owner().GetComponent<engine::StateAnimator>();
    if (engine::StateAnimator* animator = _animationController.Get()) animator->Play(state);
}

void ChestModelDefinition::FadeIn() { PlayState(_fadeInState); }

// The callback is stored before the state starts, so an event fired at once already finds it. A
// second call replaces the first callback.
void ChestModelDefinition::OpenAnimation(std::function<void()> onComplited) {
    _onComplited = std::move(onComplited);
    PlayState(_openState);
}

void ChestModelDefinition::CrateOpened() {
    // A copy: the callback may destroy this model.
    if (std::function<void()> done = _onComplited) done();
}

void ChestModelDefinition::ResetState() { PlayState(_idleState); }

void ChestModelDefinition::PlaySound(const core::Ref<engine::AudioClip>& clip) {
    Nimbra::Common::SoundManager::PlayIntarface(clip, 1.0f, false, 0.0f, 1.0f);
}

// Event names must match the two constants exactly; others are ignored. For a sound event the
// argument is the resource to load.
void ChestModelDefinition::OnAnimationEvent(std::string_view function, std::string_view argument) {
    if (function == kOpenedEvent) CrateOpened();
    if (function == kSoundEvent)
        PlaySound(Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(argument));
}

} // namespace Tarvok::GUI::Scopes
