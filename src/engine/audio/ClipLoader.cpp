#include "engine/audio/ClipLoader.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/WavCodec.h"

namespace engine {
namespace {

struct EncodedOgg {
    // The file a long track plays from, or, for bytes that have none, the bytes.
    std::string filePath;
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
    if (probe.Frames() <= static_cast<int64_t>(kStreamAboveSeconds * probe.SampleRate())) {
        file.prepared = DecodeOgg(bytes);
        return;
    }
    // A long track plays from its file a few kilobytes at a time: held whole, the
    // battle's music would keep its megabytes for as long as the battle lasts.
    EncodedOgg ogg{file.filePath, nullptr, probe.Channels(), probe.SampleRate(), probe.Frames()};
    if (ogg.filePath.empty()) ogg.bytes = bytes;
    file.prepared = std::move(ogg);
}

core::Ref<AudioClip> LoadClip(AssetFile& file) {
    if (!file.prepared.has_value()) PrepareClip(file);
    if (auto* ogg = std::any_cast<EncodedOgg>(&file.prepared)) {
        if (!ogg->bytes)
            return AudioClip::StreamedFromFile(ogg->filePath, ogg->channels, ogg->sampleRate, ogg->frames);
        return AudioClip::Streamed(ogg->bytes, ogg->channels, ogg->sampleRate, ogg->frames);
    }
    auto& audio = std::any_cast<DecodedAudio&>(file.prepared);
    return AudioClip::FromPcm(std::move(audio.samples), audio.channels, audio.sampleRate);
}

void RegisterAudioLoaders(Resources& resources) {
    resources.RegisterLoader<AudioClip>({"ogg", "wav"}, &LoadClip, &PrepareClip);
}

} // namespace engine
