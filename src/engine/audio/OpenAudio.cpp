/*
 * Returns a device in every case: a wish for Speakers falls through to the silent one, with a log
 * line, when OpenOutput gives null.
 */
#include "engine/audio/OpenAudio.h"

#include "core/Log.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput wanted) {
    if (wanted == AudioOutput::Speakers) {
        if (std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenOutput()) return device;
        core::Log::Message("audio: no output device; the game plays silently");
    }
    return std::make_unique<NullAudioDevice>();
}

} // namespace engine
