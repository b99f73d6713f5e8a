#include "engine/audio/ClipLoader.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/WavCodec.h"

namespace engine {
namespace {

struct EncodedOgg {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int channels = 0;
    int sampleRate = 0;
    int64_t frames = 0;
};

} // namespace

void PrepareClip(AssetFile& file) {
    if (file.extension == "wav") {
        file.prepared = DecodeWav(file.bytes);
        return;
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(file.bytes));
    file.bytes.clear();
    OggStream probe(bytes);
    if (probe.Frames() > static_cast<int64_t>(kStreamAboveSeconds * probe.SampleRate()))
        file.prepared = EncodedOgg{bytes, probe.Channels(), probe.SampleRate(), probe.Frames()};
    else
        file.prepared = DecodeOgg(bytes);
}

core::Ref<AudioClip> LoadClip(AssetFile& file) {
    if (!file.prepared.has_value()) PrepareClip(file);
    if (auto* ogg = std::any_cast<EncodedOgg>(&file.prepared))
        return AudioClip::Streamed(ogg->bytes, ogg->channels, ogg->sampleRate, ogg->frames);
    auto& audio = std::any_cast<DecodedAudio&>(file.prepared);
    return AudioClip::FromPcm(std::move(audio.samples), audio.channels, audio.sampleRate);
}

void RegisterAudioLoaders(Resources& resources) {
    resources.RegisterLoader<AudioClip>({"ogg", "wav"}, &LoadClip, &PrepareClip);
}

} // namespace engine
