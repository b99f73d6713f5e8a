#include "engine/audio/ClipLoader.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/WavCodec.h"

namespace engine {

core::Ref<AudioClip> LoadClip(AssetFile& file) {
    if (file.extension == "wav") {
        DecodedAudio audio = DecodeWav(file.bytes);
        return AudioClip::FromPcm(std::move(audio.samples), audio.channels, audio.sampleRate);
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(file.bytes));
    OggStream probe(bytes);
    if (probe.Frames() > static_cast<int64_t>(kStreamAboveSeconds * probe.SampleRate()))
        return AudioClip::Streamed(bytes, probe.Channels(), probe.SampleRate(), probe.Frames());
    DecodedAudio audio = DecodeOgg(bytes);
    return AudioClip::FromPcm(std::move(audio.samples), audio.channels, audio.sampleRate);
}

void RegisterAudioLoaders(Resources& resources) {
    resources.RegisterLoader<AudioClip>({"ogg", "wav"}, &LoadClip);
}

} // namespace engine
