/*
 * The public fields are the authored settings, listed in kFields for loading and copying, and the
 * private ones are the state of one run. The hooks inherited from FrontOnlyComponent drive it:
 * start arms the timer or plays, update counts down, disable stops a loop.
 */
#pragma once
// A sound of the scene played after a delay, once or again after every loop delay.
#include "presentation/battleview/entities/FrontOnlyComponent.h"

#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"

namespace Tarvok::Battle::FrontEnd {

class AudioControlledPlay : public engine::ComponentOf<AudioControlledPlay, FrontOnlyComponent> {
public:
    core::Ref<engine::AudioClip> _playSound;
    float _valume = 1.0f;
    float _playDelay = 0.0f;
    bool _looped = false;
    // Matters only with _looped set. Above zero, Update restarts the sound after this many
    // seconds, counted from the previous start; at zero or below the sound system loops it.
    float _loopDelay = 0.0f;

    static constexpr auto kFields = core::Fields(core::Field("_playSound", &AudioControlledPlay::_playSound),
                                                 core::Field("_valume", &AudioControlledPlay::_valume),
                                                 core::Field("_playDelay", &AudioControlledPlay::_playDelay),
                                                 core::Field("_looped", &AudioControlledPlay::_looped),
                                                 core::Field("_loopDelay", &AudioControlledPlay::_loopDelay));

    AudioControlledPlay() = default;
    AudioControlledPlay(const AudioControlledPlay& other);

    // Counts starts made by this component, so a sound looped by the sound system counts once.
    int Plays() const { return _plays; }

protected:
    void StartAction() override;
    void UpdateAction() override;
    void DisableAction() override;

private:
    void Play();

    bool _played = false;
    bool _handedOver = false;
    float _timer = 0.0f;
    int _plays = 0;
    core::Ref<Nimbra::Common::SoundManager::ClipState> _audioState;
};

} // namespace Tarvok::Battle::FrontEnd
