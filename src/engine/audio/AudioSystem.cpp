/*
 * Shares the device's fixed voices among sources and one-shots by priority. Start and the one-shot
 * calls get a voice from Acquire, which may evict a less important sound, and StartVoice sets it
 * playing; FreeVoice undoes that. An evicted source stays marked as playing and has its time kept
 * by Update, which also reaps finished voices, hands free ones back to waiting sources and drops
 * unused buffers. A source's voice_ and the voice's link to its source must agree, so both change
 * together. When nothing plays for a while, mixing is switched off.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StreamFeed.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct AudioSystem::Voice {
    bool busy = false;
    bool oneShot = false;
    int priority = kDefaultPriority;
    // Start number: the lower it is, the older the sound.
    uint64_t order = 0;
    // A one-shot's own volume (a scale of its source's, when it has one) and pitch.
    float gain = 1.0f;
    float pitch = 1.0f;
    // Held while playing, so the clip's buffer outlives every voice that uses it.
    core::Ref<AudioClip> clip;
    // Empty for a one-shot played directly on the system.
    core::Weak<AudioSource> source;
    // Null for a clip whose samples are in memory.
    std::unique_ptr<StreamFeed> stream;
};

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device))
    , voices_(static_cast<size_t>(device_->VoiceCount())) {
    UpdateMixing();
}

AudioSystem::~AudioSystem() {
    // Voices go before the cached buffers, because a buffer must not be destroyed while it is
    // queued.
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
        if (voices_[i].busy) FreeVoice(i);
    // Sources can outlive the system, and virtual ones have no voice to free, so every live source
    // is marked as stopped here.
    for (auto& weak : sources_)
        if (AudioSource* source = weak.Get()) source->playing_ = false;
    for (auto& [id, cached] : buffers_)
        device_->DestroyBuffer(cached.buffer);
}

core::Ref<AudioSource> AudioSystem::CreateSource() {
    return core::Make<AudioSource>(core::Weak<AudioSystem>(this));
}

core::List<core::Ref<AudioSource>> AudioSystem::Sources() const {
    core::List<core::Ref<AudioSource>> out;
    for (const auto& weak : sources_)
        if (AudioSource* source = weak.Get()) out.push_back(core::Ref<AudioSource>(source));
    return out;
}

void AudioSystem::Register(AudioSource& source) {
    // Dropping expired entries on each registration keeps the list from growing with dead sources.
    std::erase_if(sources_, [](const core::Weak<AudioSource>& weak) { return weak.Expired(); });
    sources_.emplace_back(&source);
}

void AudioSystem::Forget(AudioSource& source) {
    Stop(source);
    std::erase_if(sources_, [&](const core::Weak<AudioSource>& weak) { return weak.Get() == &source; });
}

bool AudioSystem::PlayOneShot(const core::Ref<AudioClip>& clip, float volume, float pitch, int priority) {
    if (!clip) return false;
    priority = ClampPriority(priority);
    int index = Acquire(priority, false);
    // A one-shot that gets no voice is dropped; unlike a source it never waits as a virtual sound.
    if (index < 0) return false;
    return StartVoice(index, clip, nullptr, true, ClampVolume(volume), ClampPitch(pitch), priority, 0.0f);
}

bool AudioSystem::PlayOneShotFor(AudioSource& source, const core::Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) return false;
    int index = Acquire(source.settings_.priority, false);
    if (index < 0) return false;
    return StartVoice(index, clip, &source, true, volumeScale, 1.0f, source.settings_.priority, 0.0f);
}

void AudioSystem::Start(AudioSource& source) {
    // Frees only the source's own voice, so a restart lets its one-shots play on.
    if (source.voice_ >= 0) FreeVoice(source.voice_);
    source.time_ = 0.0f;
    source.paused_ = false;
    source.playing_ = source.settings_.clip != nullptr;
    if (!source.playing_) return;
    // Set even when no voice is found, since Update must run to keep a virtual source's time.
    active_ = true;
    int index = Acquire(source.settings_.priority, false);
    if (index < 0) return; // virtual until a voice frees
    if (StartVoice(index, source.settings_.clip, &source, false, 1.0f, 1.0f, source.settings_.priority, 0.0f))
        source.voice_ = index;
}

void AudioSystem::Stop(AudioSource& source) {
    source.playing_ = false;
    source.paused_ = false;
    source.time_ = 0.0f;
    // Matching by source, not by voice_, catches the source's one-shots as well.
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
        if (voices_[i].busy && voices_[i].source.Get() == &source) FreeVoice(i);
}

void AudioSystem::Changed(AudioSource& source) {
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
        if (voices_[i].busy && voices_[i].source.Get() == &source) ApplySettings(i);
}

// Returns a free voice, evicting a sound if it must, or -1. Strictly decides ties: with every
// voice held at priority 128, a new sound at 128 takes one, but a waiting source at 128 does not.
// Otherwise an evicted source would take its voice back at the next update and equal sounds would
// keep displacing each other.
int AudioSystem::Acquire(int priority, bool strictly) {
    auto freeVoice = [&] {
        for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
            if (!voices_[i].busy) return i;
        return -1;
    };
    int index = freeVoice();
    if (index >= 0) return index;
    ReapVoices(); // some may have ended since the last update
    if ((index = freeVoice()) >= 0) return index;

    // The least important sound; among equals a one-shot, then the oldest.
    int victim = -1;
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        if (victim < 0) {
            victim = i;
            continue;
        }
        const Voice& a = voices_[i];
        const Voice& b = voices_[victim];
        if (a.priority != b.priority ? a.priority > b.priority
            : a.oneShot != b.oneShot ? a.oneShot
                                     : a.order < b.order)
            victim = i;
    }
    if (victim < 0) return -1;
    const int held = voices_[victim].priority;
    if (strictly ? held <= priority : held < priority) return -1;
    // An evicted source loses its voice but stays playing, so it goes on virtually; an evicted
    // one-shot is gone.
    FreeVoice(victim);
    return victim;
}

VoiceSettings AudioSystem::SettingsOf(const Voice& voice) const {
    const AudioSource* source = voice.source.Get();
    VoiceSettings settings;
    if (source && !voice.oneShot) {
        settings.gain = source->settings_.volume;
        settings.pitch = source->settings_.pitch;
        // A stream loops through its feed. Looping on the device would repeat a queued buffer
        // instead of the track.
        settings.loop = source->settings_.loop && !voice.clip->IsStreamed();
    } else if (source) {
        // A source at volume 0.5 playing a one-shot at scale 0.5 gives a gain of 0.25. The loop
        // flag stays false, so one-shots end.
        settings.gain = source->settings_.volume * voice.gain;
        settings.pitch = source->settings_.pitch;
    } else {
        settings.gain = voice.gain;
        settings.pitch = voice.pitch;
    }
    return settings;
}

bool AudioSystem::StartVoice(int index, const core::Ref<AudioClip>& clip, AudioSource* source, bool oneShot,
                             float gain, float pitch, int priority, float offsetSeconds) {
    Voice& voice = voices_[static_cast<size_t>(index)];
    voice.busy = true;
    voice.oneShot = oneShot;
    voice.priority = priority;
    voice.order = ++startCount_;
    voice.gain = gain;
    voice.pitch = pitch;
    voice.clip = clip;
    voice.source = core::Weak<AudioSource>(source);
    // Read only after the voice's clip, source and gain are set, because SettingsOf works from
    // them.
    const VoiceSettings settings = SettingsOf(voice);
    if (clip->IsStreamed()) {
        try {
            voice.stream = std::make_unique<StreamFeed>(*clip, source && !oneShot && source->settings_.loop);
        } catch (const std::exception& e) {
            // A track read from its file as it plays can lose the file while the game
            // runs: that sound is dropped, the voice stays free and the rest plays on.
            core::Log::Error("sound cannot play: {}", e.what());
            voice = Voice();
            if (source) source->playing_ = false;
            return false;
        }
        voice.stream->Start(*device_, index, settings, offsetSeconds);
    } else {
        const AudioBufferId buffer = BufferFor(*clip);
        device_->Play(index, std::span(&buffer, 1), settings, offsetSeconds);
    }
    // The device has just started the voice, so a sound begun during a pause is held here and is
    // heard on resume.
    if (paused_ || (source && source->paused_)) device_->Pause(index);
    active_ = true;
    // Restarts the quiet period, and UpdateMixing then wakes a mix that was resting.
    quietSeconds_ = 0.0f;
    UpdateMixing();
    return true;
}

void AudioSystem::FreeVoice(int index) {
    Voice& voice = voices_[static_cast<size_t>(index)];
    // Stopping empties the queue before the feed releases what it holds on the device; the reset
    // below then destroys the feed.
    device_->Stop(index);
    if (voice.stream) voice.stream->Release(*device_);
    // A one-shot names its source without being the source's voice, so ending one must not clear
    // the voice the source still holds.
    if (AudioSource* source = voice.source.Get(); source && source->voice_ == index) source->voice_ = -1;
    voice = Voice();
    // The voice may have held the last reference to its clip, so the buffer cache is due for a
    // check.
    sweepDue_ = true;
}

void AudioSystem::ApplySettings(int index) {
    Voice& voice = voices_[static_cast<size_t>(index)];
    const AudioSource* source = voice.source.Get();
    // Acquire compares the voice's copy, so a changed priority must reach it, for the source's
    // one-shots too.
    if (source) voice.priority = source->settings_.priority;
    const VoiceSettings settings = SettingsOf(voice);
    device_->Apply(index, settings);
    if (voice.stream) voice.stream->SetLoop(source && !voice.oneShot && source->settings_.loop);
    const bool held = paused_ || (source && source->paused_);
    // The state is checked so that an idle voice is neither paused nor resumed.
    const VoiceState state = device_->State(index);
    if (held && state == VoiceState::Playing) device_->Pause(index);
    if (!held && state == VoiceState::Paused) device_->Resume(index);
}

AudioBufferId AudioSystem::BufferFor(const AudioClip& clip) {
    CachedBuffer& cached = buffers_[clip.InstanceId()];
    // A new entry starts without a buffer, and 0 can mark that because the device never returns
    // it. The clip is held weakly, so the cache does not keep it alive.
    if (!cached.buffer) {
        cached.clip = core::Weak<AudioClip>(&clip);
        cached.buffer = device_->CreateBuffer(clip.Samples(), clip.Channels(), clip.SampleRate());
    }
    return cached.buffer;
}

void AudioSystem::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    device_->SetListenerGain(volume_);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
        if (voices_[i].busy) ApplySettings(i);
    UpdateMixing();
}

void AudioSystem::UpdateMixing() {
    // Mixing outlasts the last sound by the quiet period, so short gaps between sounds do not
    // switch it off and on. A pause stops it at once.
    const bool wanted = !paused_ && (active_ || quietSeconds_ < kRestAfterQuietSeconds);
    if (wanted == mixing_) return;
    mixing_ = wanted;
    device_->SetMixing(wanted);
}

int AudioSystem::BusyVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy; }));
}

void AudioSystem::Update(float seconds) {
    // With nothing playing, only the quiet time is counted, until mixing rests.
    if (!active_) {
        if (mixing_) {
            quietSeconds_ += seconds;
            UpdateMixing();
        }
        return;
    }
    device_->Advance(seconds);
    // The order matters: finished voices are freed first, then virtual sources that ran out are
    // ended so they claim no voice, then the waiting ones are served. The sweep comes last to
    // cover all voices freed on the way.
    ReapVoices();
    if (!paused_) TrackSources(seconds);
    GiveVoicesBack();
    if (sweepDue_) SweepBuffers();
    // Virtual and paused sources hold the system active too, even with no busy voice.
    active_ = BusyVoices() > 0 || std::any_of(sources_.begin(), sources_.end(), [](const auto& weak) {
                  const AudioSource* source = weak.Get();
                  return source && source->playing_;
              });
    if (active_) quietSeconds_ = 0.0f;
    UpdateMixing();
}

void AudioSystem::ReapVoices() {
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        Voice& voice = voices_[static_cast<size_t>(i)];
        if (!voice.busy) continue;
        // A stream's end is decided by its feed, not by the device state, as a voice may run dry
        // while the track has more to give. A paused voice is not idle and so is kept.
        const bool done = voice.stream ? !voice.stream->Refill(*device_, i, SettingsOf(voice))
                                       : device_->State(i) == VoiceState::Idle;
        if (!done) continue;
        AudioSource* source = voice.source.Get();
        // A finished one-shot leaves its source's own playback untouched.
        if (source && !voice.oneShot) {
            source->playing_ = false;
            source->time_ = 0.0f;
        }
        FreeVoice(i);
    }
}

void AudioSystem::TrackSources(float seconds) {
    for (const auto& weak : sources_) {
        AudioSource* source = weak.Get();
        if (!source || !source->playing_ || source->paused_) continue;
        // The clip is not null here: Start marks a source as playing only with a clip, and SetClip
        // stops it before a change.
        const float length = source->settings_.clip->LengthSeconds();
        // Counts clip time, so 0.2 seconds at pitch 2 adds 0.4. A loop of length 3 at 2.8 reaches
        // 3.2 and wraps to 0.2. The length check keeps fmod from dividing by zero.
        source->time_ += seconds * source->settings_.pitch;
        if (source->settings_.loop && length > 0.0f) {
            source->time_ = std::fmod(source->time_, length);
        } else if (source->time_ >= length) {
            source->time_ = length;
            // A voiced source ends when its voice does; a virtual one ends here.
            if (source->voice_ < 0) {
                source->playing_ = false;
                source->time_ = 0.0f;
            }
        }
    }
}

void AudioSystem::GiveVoicesBack() {
    std::vector<AudioSource*> waiting;
    for (const auto& weak : sources_)
        if (AudioSource* source = weak.Get(); source && source->playing_ && source->voice_ < 0)
            waiting.push_back(source);
    if (waiting.empty()) return;
    // The most important sources choose first; equal ones keep their order of registration.
    std::stable_sort(waiting.begin(), waiting.end(), [](const AudioSource* a, const AudioSource* b) {
        return a->settings_.priority < b->settings_.priority;
    });
    for (AudioSource* source : waiting) {
        int index = Acquire(source->settings_.priority, true);
        // The sources after this one are no more important, so they would be refused as well.
        if (index < 0) break; // nothing less important holds a voice
        // Starts at the time kept while virtual, so the sound returns where it would have been.
        if (StartVoice(index, source->settings_.clip, source, false, 1.0f, 1.0f, source->settings_.priority,
                       source->time_))
            source->voice_ = index;
    }
}

void AudioSystem::SweepBuffers() {
    sweepDue_ = false;
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // Each busy voice holds its clip strongly, so an expired clip means that no voice still
        // has this buffer queued.
        if (it->second.clip.Expired()) {
            device_->DestroyBuffer(it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
