/*
 * Plays through OpenAL, either to the default output or to a loopback device that mixes only when
 * Render asks for samples. The two Open functions create device and context and hand them to the
 * object, which closes them in its destructor. A voice index stands for one OpenAL source made in
 * the constructor, and sounds reach it as queued buffers. OpenAL calls act on whichever context is
 * current, so methods call Bind before they touch sources, buffers or the listener.
 */
#include "engine/audio/OpenAlDevice.h"

#include "core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL has neither loopback nor device pause; it reports both
// extensions absent, so these declarations are never called.
using LPALCLOOPBACKOPENDEVICESOFT = ALCdevice* (*)(const ALCchar*);
using LPALCISRENDERFORMATSUPPORTEDSOFT = ALCboolean (*)(ALCdevice*, ALCsizei, ALCenum, ALCenum);
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
using LPALCDEVICEPAUSESOFT = void (*)(ALCdevice*);
// OpenLoopback names these in its attribute list, so they must exist for it to compile, even where
// it returns before using them.
constexpr ALCint ALC_FORMAT_CHANNELS_SOFT = 0x1990;
constexpr ALCint ALC_FORMAT_TYPE_SOFT = 0x1991;
constexpr ALCint ALC_STEREO_SOFT = 0x1501;
constexpr ALCint ALC_FLOAT_SOFT = 0x1406;
#endif
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

struct LoopbackCalls {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

// Looks the functions up once, on first use, and keeps them for the life of the process. They come
// as a set: a non-null `open` means that the other two can be called as well.
const LoopbackCalls& Loopback() {
    static const LoopbackCalls calls = [] {
        LoopbackCalls c;
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return c;
        c.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        c.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        c.render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!c.supported || !c.render) c.open = nullptr;
        return c;
    }();
    return calls;
}

// While probing for an output, the sound libraries below OpenAL print a screenful
// of errors on a machine without a sound card; we report that case in one line.
class QuietStderr {
public:
    QuietStderr() {
        // Text already buffered is written now, while stderr still leads to its real target.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        // Redirects only if the old descriptor was saved; otherwise there would be no way back,
        // and stderr stays as it is.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flushes before restoring, so that text still in the buffer goes to /dev/null and does
        // not appear afterwards.
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// The constructor takes its handles as void pointers; these two give them back their OpenAL types.
ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* AsContext(void* p) { return static_cast<ALCcontext*>(p); }

} // namespace

bool OpenAlDevice::LoopbackAvailable() { return Loopback().open != nullptr; }

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenOutput(int voices) {
    ALCdevice* device = nullptr;
    {
        // The redirect holds for the whole process, so its scope covers nothing but the open call.
        QuietStderr quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // Nothing owns the device until the object is made, so each failure from here on has to
        // close it.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(Key(), device, context, false, voices);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate, int voices) {
    const LoopbackCalls& calls = Loopback();
    if (!calls.open) return nullptr;
    ALCdevice* device = calls.open(nullptr);
    if (!device) return nullptr;
    // Pairs of name and value, ended by a 0: stereo float samples at the caller's rate. Render
    // relies on this layout.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    ALCcontext* context = nullptr;
    // An unsupported format leaves the context null, so it shares the clean-up below with a
    // context that could not be created.
    if (calls.supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
        context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(Key(), device, context, true, voices);
}

OpenAlDevice::OpenAlDevice(Key, void* device, void* context, bool loopback, int voices)
    : device_(device)
    , context_(context)
    , loopback_(loopback) {
    Bind();
    // OpenAL holds an error until it is read. An older one is thrown away here, or the check in
    // the loop would stop at the first source.
    alGetError();
    for (int i = 0; i < voices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out is no failure: if 32 voices are asked for and the library grants 16, the
        // device simply has 16.
        if (alGetError() != AL_NO_ERROR) break; // the library's own limit
        // Listener-relative at the origin: plain 2-D sound, no distance fall-off.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        sources_.push_back(source);
    }
}

// The order matters: OpenAL will not delete a buffer that a source still holds, so sources are
// stopped, emptied and deleted before the buffers. The context must not be current when it is
// destroyed, and the device closes last, once it has no context.
OpenAlDevice::~OpenAlDevice() {
    Bind();
    for (ALuint source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (ALuint buffer : buffers_)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(context_));
    alcCloseDevice(AsDevice(device_));
}

// The current context is shared by the whole process, so another device may have put its own in
// place since the last call. Checking first avoids a needless switch.
void OpenAlDevice::Bind() const {
    if (alcGetCurrentContext() != AsContext(context_)) alcMakeContextCurrent(AsContext(context_));
}

void OpenAlDevice::Render(std::span<float> interleavedStereo) {
    if (!loopback_) return;
    Bind();
    // The count is in frames, not floats: a span of 2048 floats holds 1024 stereo frames.
    Loopback().render(AsDevice(device_), interleavedStereo.data(),
                      static_cast<ALCsizei>(interleavedStereo.size() / 2));
}

AudioBufferId OpenAlDevice::CreateBuffer(std::span<const int16_t> interleaved, int channels, int sampleRate) {
    Bind();
    // Drops any error left by an earlier call, so that the one logged below belongs to this
    // buffer.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, interleaved.data(),
                 static_cast<ALsizei>(interleaved.size() * sizeof(int16_t)), sampleRate);
    if (ALenum error = alGetError(); error != AL_NO_ERROR)
        core::Log::Error("audio: a buffer of {} samples could not be made (OpenAL error {:#x})",
                         interleaved.size(), error);
    // Remembered so that the destructor can delete the buffers that were never given to
    // DestroyBuffer.
    buffers_.insert(buffer);
    return buffer;
}

void OpenAlDevice::DestroyBuffer(AudioBufferId buffer) {
    Bind();
    // OpenAL refuses to delete a buffer that is still attached to a source, so stop the voices
    // that use it first.
    alDeleteBuffers(1, &buffer);
    buffers_.erase(buffer);
}

void OpenAlDevice::Play(int voice, std::span<const AudioBufferId> buffers, const VoiceSettings& settings,
                        float offsetSeconds) {
    Bind();
    ALuint source = Source(voice);
    // A source gives up its buffers only when it is not playing, hence the stop first. Setting the
    // buffer to 0 then empties the whole queue, so nothing of the previous sound is heard or
    // reported as finished.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    Apply(voice, settings);
    // With no buffers the voice is left silent, with the new settings already applied.
    if (buffers.empty()) return;
    alSourceQueueBuffers(source, static_cast<ALsizei>(buffers.size()), buffers.data());
    // The offset counts from the start of the queue, so it can be set only once the buffers are
    // in, and it is set before playing so that the skipped part is not heard.
    if (offsetSeconds > 0.0f) alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(source);
}

void OpenAlDevice::Enqueue(int voice, AudioBufferId buffer) {
    Bind();
    // Queueing does not start a source. A voice that ran dry has stopped and stays Idle until the
    // next Play.
    alSourceQueueBuffers(Source(voice), 1, &buffer);
}

void OpenAlDevice::TakeFinished(int voice, std::vector<AudioBufferId>& out) {
    Bind();
    ALint done = 0;
    // A looping source reports no processed buffers, so nothing is taken from it.
    alGetSourcei(Source(voice), AL_BUFFERS_PROCESSED, &done);
    if (done <= 0) return;
    size_t at = out.size();
    // Makes room at the end and lets OpenAL write the ids straight into it: with 3 already in
    // `out` and 2 done, they land at 3 and 4, and the earlier ones stay.
    out.resize(at + static_cast<size_t>(done));
    alSourceUnqueueBuffers(Source(voice), done, out.data() + at);
}

void OpenAlDevice::Stop(int voice) {
    Bind();
    alSourceStop(Source(voice));
    // Emptying the queue lets the buffers be deleted, and leaves TakeFinished nothing to return.
    alSourcei(Source(voice), AL_BUFFER, 0);
}

void OpenAlDevice::Pause(int voice) {
    Bind();
    // OpenAL ignores this for a source that is not playing, so an idle voice stays idle.
    alSourcePause(Source(voice));
}

void OpenAlDevice::Resume(int voice) {
    Bind();
    // alSourcePlay would restart a playing source from the beginning and replay a stopped one, so
    // only a paused voice gets the call.
    if (State(voice) == VoiceState::Paused) alSourcePlay(Source(voice));
}

void OpenAlDevice::Apply(int voice, const VoiceSettings& settings) {
    Bind();
    ALuint source = Source(voice);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

// A source that has never played and one that has stopped both read as Idle. So does a stream
// whose queue ran out before more was added.
VoiceState OpenAlDevice::State(int voice) {
    Bind();
    ALint state = AL_STOPPED;
    alGetSourcei(Source(voice), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING  ? VoiceState::Playing
           : state == AL_PAUSED ? VoiceState::Paused
                                : VoiceState::Idle;
}

void OpenAlDevice::SetMixing(bool mixing) {
    // A loopback device mixes only when asked, so there is nothing to stop.
    if (loopback_ || mixing == mixing_) return;
    ALCdevice* device = AsDevice(device_);
    // Without the extension the device keeps mixing and mixing_ keeps its value, so it still tells
    // the truth.
    if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return;
    const char* name = mixing ? "alcDeviceResumeSOFT" : "alcDevicePauseSOFT";
    // Pause and resume have the same signature, so one pointer type serves both. mixing_ changes
    // only after the call was made; a failed lookup is tried again next time.
    if (auto call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, name))) {
        call(device);
        mixing_ = mixing;
    }
}

void OpenAlDevice::SetListenerGain(float gain) {
    Bind();
    // Multiplies the gain of each source: a voice at 0.5 under a listener at 0.5 sounds at 0.25.
    // The voices' own settings stay untouched.
    alListenerf(AL_GAIN, gain);
}

} // namespace engine
