/*
 * Plays the sound at once or after a countdown, then either repeats it from Update or leaves the
 * looping to the sound system.
 */
#include "presentation/battleview/interact/AudioControlledPlay.h"

#include "core/fields/FieldOps.h"
#include "core/math/Random.h"

namespace Tarvok::Battle::FrontEnd {

AudioControlledPlay::AudioControlledPlay(const AudioControlledPlay& other)
    : ComponentOf(other) {
    // Only the fields of kFields are carried over; the timer, the flags and the playing sound
    // start fresh in the copy.
    core::CopyFields(*this, other);
}

void AudioControlledPlay::StartAction() {
    if (!_playSound) return;
    if (_playDelay > 0.0f)
        _timer = _playDelay;
    else
        Play();
}

void AudioControlledPlay::Play() {
    _timer = _loopDelay;
    core::Random& random = core::SharedRandom();
    const bool loopInSystem = _looped && _loopDelay <= 0.0f;
    _audioState = Nimbra::Common::SoundManager::PlayIntarface(_playSound, random.Range(0.9f, 1.0f) * _valume,
                                                              loopInSystem, 0.0f, random.Range(0.95f, 1.05f));
    ++_plays;
    if (!_looped) _played = true;
    // The sound system loops it from here on; starting it again would stack endless sounds.
    if (loopInSystem) _handedOver = true;
}

void AudioControlledPlay::UpdateAction() {
    if (!_playSound || _played || _handedOver) return;
    if (_playDelay <= 0.0f && _loopDelay <= 0.0f) {
        if (!_looped) _played = true;
        return;
    }
    // The frame that takes the timer to zero or below still returns, so the sound starts on the
    // next update.
    if (_timer > 0.0f) {
        _timer -= Time().deltaSeconds;
        return;
    }
    Play();
}

void AudioControlledPlay::DisableAction() {
    // A one-shot has _played set and is left to finish; only a looped sound is cut off here.
    if (_played || !_audioState) return;
    if (!_audioState->removed) _audioState->Remove();
}

} // namespace Tarvok::Battle::FrontEnd
