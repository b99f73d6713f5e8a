/*
 * Starts a sound through the sound manager and keeps its state object, through which the later
 * stop and pause calls work. They reach the latest sound only, because each play overwrites that
 * reference.
 */
#include "presentation/battleview/server/ServerControlledPlaySound.h"

#include "engine/audio/AudioSource.h"

namespace Tarvok::Battle::FrontEnd {

void ServerControlledPlaySound::PlayEffect() {
    _clip = Nimbra::Common::SoundManager::PlayIntarface(EffectClip, 1.0f, false, 0.0f, 1.0f);
}

void ServerControlledPlaySound::StopEffect() {
    if (_clip && !_clip->removed) _clip->Remove();
}

void ServerControlledPlaySound::PauseResumeAction(bool pause) {
    if (!_clip || !_clip->source) return;
    if (pause)
        _clip->source->Pause();
    else
        _clip->source->Resume();
}

} // namespace Tarvok::Battle::FrontEnd
