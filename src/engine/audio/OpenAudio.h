#pragma once
// Picks the sound back end for the game: the system's output through OpenAL, or,
// when there is none (a server, CI, a machine without a sound card), the silent
// device, so the game plays on without sound.
#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

enum class AudioOutput { Speakers, Silent };

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput wanted = AudioOutput::Speakers);

} // namespace engine
