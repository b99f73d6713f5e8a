/*
 * Plays nothing and only keeps time. CreateBuffer keeps a buffer's length in seconds, not its
 * samples; Play and Enqueue line buffers up on a voice. Advance spends the frame's seconds on the
 * playing voices through Consume, which moves ended buffers to the finished list that TakeFinished
 * empties. A voice goes Idle when its queue runs out, and a later Enqueue does not wake it; that
 * takes another Play.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(int voices)
    : voices_(static_cast<size_t>(voices)) {}

AudioBufferId NullAudioDevice::CreateBuffer(std::span<const int16_t> interleaved, int channels,
                                            int sampleRate) {
    // Samples are interleaved, so 88200 of them in stereo are 44100 frames, which last one second
    // at 44100 Hz.
    const float frames = static_cast<float>(interleaved.size() / static_cast<size_t>(channels));
    durations_[next_] = frames / static_cast<float>(sampleRate);
    return next_++;
}

void NullAudioDevice::DestroyBuffer(AudioBufferId buffer) { durations_.erase(buffer); }

void NullAudioDevice::Play(int index, std::span<const AudioBufferId> buffers, const VoiceSettings& settings,
                           float offsetSeconds) {
    Voice& voice = At(index);
    voice.queue.assign(buffers.begin(), buffers.end());
    voice.finished.clear();
    voice.settings = settings;
    voice.position = 0.0f;
    voice.state = voice.queue.empty() ? VoiceState::Idle : VoiceState::Playing;
    // The offset is in the sound's own time, so pitch does not scale it.
    if (offsetSeconds > 0.0f) Consume(voice, offsetSeconds);
}

void NullAudioDevice::Enqueue(int index, AudioBufferId buffer) { At(index).queue.push_back(buffer); }

void NullAudioDevice::TakeFinished(int index, std::vector<AudioBufferId>& out) {
    Voice& voice = At(index);
    out.insert(out.end(), voice.finished.begin(), voice.finished.end());
    voice.finished.clear();
}

void NullAudioDevice::Stop(int index) {
    Voice& voice = At(index);
    voice.queue.clear();
    voice.finished.clear();
    voice.state = VoiceState::Idle;
}

void NullAudioDevice::Pause(int index) {
    if (At(index).state == VoiceState::Playing) At(index).state = VoiceState::Paused;
}

void NullAudioDevice::Resume(int index) {
    if (At(index).state == VoiceState::Paused) At(index).state = VoiceState::Playing;
}

void NullAudioDevice::Apply(int index, const VoiceSettings& settings) { At(index).settings = settings; }

VoiceState NullAudioDevice::State(int index) { return At(index).state; }

void NullAudioDevice::Advance(float seconds) {
    if (!mixing_) return;
    for (Voice& voice : voices_)
        if (voice.state == VoiceState::Playing) Consume(voice, seconds * voice.settings.pitch);
}

void NullAudioDevice::Consume(Voice& voice, float seconds) {
    // One step may end several buffers. With 0.1 s left of the first and 0.3 s to spend, the first
    // is finished and the next starts 0.2 s in.
    while (seconds > 0.0f && !voice.queue.empty()) {
        auto it = durations_.find(voice.queue.front());
        const float duration = it == durations_.end() ? 0.0f : it->second;
        const float left = duration - voice.position;
        if (seconds < left) {
            voice.position += seconds;
            return;
        }
        // Only a lone buffer loops, and it never counts as finished: at 1.5 s of 2 s, a step of 1
        // s lands on 0.5 s. The duration test keeps fmod from dividing by zero.
        if (voice.settings.loop && voice.queue.size() == 1 && duration > 0.0f) {
            voice.position = std::fmod(voice.position + seconds, duration);
            return;
        }
        seconds -= left;
        voice.position = 0.0f;
        voice.finished.push_back(voice.queue.front());
        voice.queue.pop_front();
    }
    if (voice.queue.empty()) voice.state = VoiceState::Idle;
}

} // namespace engine
