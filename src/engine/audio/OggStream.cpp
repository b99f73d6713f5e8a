/*
 * Wraps libvorbisfile for decoding and libvorbisenc for encoding. Both constructors open a
 * decoder, over shared bytes through the memory callbacks or over a file, and end in ReadFormat,
 * which rejects what is neither mono nor stereo. Read and Seek then move one shared position
 * through the stream, so calls on one object must not overlap. DecodeOgg runs a stream from start
 * to end, while EncodeOgg works alone and builds a whole file in memory.
 */
#include "engine/audio/OggStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

struct Memory {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    size_t at = 0;
};

// Follows fread: it copies whole items only and returns their number, so 10 bytes left with items
// of 4 gives 2 items and moves 8 bytes. A return of 0 tells the decoder that the data has ended.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto& m = *static_cast<Memory*>(source);
    if (size == 0) return 0;
    size_t items = std::min(count, (m.bytes->size() - m.at) / size);
    std::memcpy(out, m.bytes->data() + m.at, items * size);
    m.at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.at)
                                            : static_cast<ogg_int64_t>(m.bytes->size());
    ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, since the decoder seeks to the end to learn
    // the length. A refused seek leaves the position as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(m.bytes->size())) return -1;
    m.at = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

const char* OpenError(int code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "not Ogg Vorbis";
    case OV_EBADHEADER:
        return "a broken Vorbis header";
    case OV_EVERSION:
        return "an unknown Vorbis version";
    default:
        return "cannot be read as Ogg Vorbis";
    }
}

} // namespace

// The decoder keeps a pointer to `memory` for its callbacks, so both live in one heap object whose
// address stays put for the stream's life.
struct OggStream::Decoder {
    Memory memory;
    OggVorbis_File file{};
};

OggStream::OggStream(std::shared_ptr<const std::vector<uint8_t>> bytes)
    : decoder_(std::make_unique<Decoder>()) {
    decoder_->memory.bytes = std::move(bytes);
    // No close callback: the shared pointer lets the bytes go when the Decoder is destroyed.
    const ov_callbacks callbacks{&ReadMemory, &SeekMemory, nullptr, &TellMemory};
    int opened = ov_open_callbacks(&decoder_->memory, &decoder_->file, nullptr, 0, callbacks);
    if (opened != 0) {
        // A failed open has already cleaned up the OggVorbis_File, so ov_clear is not called here.
        decoder_.reset();
        throw std::runtime_error(fmt::format("Ogg: {}", OpenError(opened)));
    }
    ReadFormat("Ogg");
}

OggStream::OggStream(const std::string& filePath)
    : decoder_(std::make_unique<Decoder>()) {
    std::FILE* handle = std::fopen(filePath.c_str(), "rb");
    if (!handle) {
        decoder_.reset();
        throw std::runtime_error(fmt::format("{}: {}", filePath, std::strerror(errno)));
    }
    // The decoder closes the file from here on, when it is cleared.
    int opened = ov_open_callbacks(handle, &decoder_->file, nullptr, 0, OV_CALLBACKS_DEFAULT);
    if (opened != 0) {
        // After a failed open the file still belongs to the caller, so it is closed here by hand.
        std::fclose(handle);
        decoder_.reset();
        throw std::runtime_error(fmt::format("{}: {}", filePath, OpenError(opened)));
    }
    ReadFormat(filePath);
}

void OggStream::ReadFormat(const std::string& what) {
    const vorbis_info* info = ov_info(&decoder_->file, -1);
    channels_ = info->channels;
    sampleRate_ = static_cast<int>(info->rate);
    // ov_pcm_total returns a negative code when the length cannot be known; that becomes 0 frames.
    frames_ = std::max<int64_t>(0, ov_pcm_total(&decoder_->file, -1));
    if (channels_ != 1 && channels_ != 2) {
        // The destructor does not run for a constructor that throws, so the decoder is cleared
        // here. For a stream opened by path this closes the file too.
        ov_clear(&decoder_->file);
        decoder_.reset();
        throw std::runtime_error(fmt::format("{}: {} channels; only mono and stereo play", what, channels_));
    }
}

OggStream::~OggStream() {
    if (decoder_) ov_clear(&decoder_->file);
}

int64_t OggStream::Read(std::span<int16_t> out) {
    const size_t frameBytes = static_cast<size_t>(channels_) * 2;
    // Rounds down to whole frames: a stereo span of 5 samples asks for 2 frames, or 8 bytes.
    // ReadFormat has made sure that channels_ is 1 or 2.
    size_t wanted = out.size() / channels_ * frameBytes;
    size_t got = 0;
    // ov_read hands over only a small decoded piece per call, however much room is left, so the
    // loop goes on until the span is full. The arguments 0, 2, 1 ask for little-endian, 16-bit,
    // signed samples.
    while (got < wanted) {
        int section = 0;
        long n = ov_read(&decoder_->file, reinterpret_cast<char*>(out.data()) + got,
                         static_cast<int>(wanted - got), 0, 2, 1, &section);
        if (n == OV_HOLE) continue; // a gap in the stream: skip it
        // Zero is the end of the stream; other errors end the read the same way, and the frames
        // decoded so far are still returned.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(got / frameBytes);
}

void OggStream::Seek(int64_t frame) { ov_pcm_seek(&decoder_->file, std::clamp<int64_t>(frame, 0, frames_)); }

DecodedAudio DecodeOgg(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    OggStream stream(std::move(bytes));
    DecodedAudio out;
    out.channels = stream.Channels();
    out.sampleRate = stream.SampleRate();
    out.samples.resize(static_cast<size_t>(stream.Frames()) * out.channels);
    int64_t frames = stream.Read(out.samples);
    // Frames() is what the stream declares; the second resize cuts off the silent tail when fewer
    // frames could be decoded.
    out.samples.resize(static_cast<size_t>(frames) * out.channels);
    return out;
}

std::vector<uint8_t> EncodeOgg(std::span<const int16_t> interleaved, int channels, int sampleRate,
                               float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, std::clamp(quality, 0.0f, 1.0f)) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error(
            fmt::format("Ogg: cannot encode {} channels at {} Hz", channels, sampleRate));
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number only tells streams of one file apart; a fixed one keeps bakes reproducible.
    ogg_stream_init(&stream, 0x7A4B);

    std::vector<uint8_t> out;
    // A page points into memory that the stream reuses, so it is copied out before the next call
    // on the stream.
    auto append = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentPacket, codebook;
    // A Vorbis stream must open with these three packets in this order, since a decoder needs them
    // before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    ogg_page page;
    // Flushing writes out even a part-filled page, so that the audio begins on a page of its own
    // as the format demands.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);

    const size_t frames = interleaved.size() / channels;
    constexpr size_t kChunkFrames = 4096;
    // 10000 frames go in as 4096, 4096 and 1808, then a last pass with count 0 marks the end and
    // drains what the encoder still holds. Empty input goes straight to that last pass.
    for (size_t at = 0;; at += kChunkFrames) {
        size_t count = at < frames ? std::min(kChunkFrames, frames - at) : 0;
        if (count > 0) {
            // The encoder takes one float array per channel, so the samples are split apart and
            // scaled: -32768 becomes -1.0 and 16384 becomes 0.5.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t f = 0; f < count; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = interleaved[(at + f) * channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count)); // zero marks the end
        // Blocks overlap and vary in size, so one chunk may yield none or several. Each has to
        // pass through the bitrate step before its packets can be taken.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // Takes only pages that are ready; the packets of a part-filled one wait in the
                // stream for later ones or for the final flush.
                while (ogg_stream_pageout(&stream, &page) != 0)
                    append(page);
            }
        }
        if (count == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);

    // The block goes before the dsp state it was made from, and the info goes last because the dsp
    // state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace engine
