/*
 * Encodes and decodes Ogg Vorbis wholly in memory, and measures levels. Encoding passes samples
 * through a chain: analysis buffer, blocks, packets, then pages appended to the output. Decoding
 * lets vorbisfile pull bytes from a vector through file-like callbacks and interleaves the
 * channels it returns. The library's structs are plain C, so they are cleared by hand on the way
 * out.
 */
#include "baker/sound/OggVorbis.h"

#include "baker/framework/BakeError.h"

#include <cmath>
#include <cstring>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace bake {

namespace {

// The encoder's serial number is fixed so that the same sound always gives the same bytes.
constexpr int kStreamSerial = 0x7a12;
constexpr size_t kBlockFrames = 1024;

// Moves finished pages to out. Without force, libogg holds packets back until a page is reasonably
// full; with force, it closes the page with whatever it has.
void Flush(ogg_stream_state& stream, std::vector<uint8_t>& out, bool force) {
    ogg_page page;
    while (force ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

// Only borrows the bytes, so the vector must outlive the decoder and stay unchanged.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Follows fread: it returns whole items, and 0 at the end. The subtraction cannot wrap, because
// neither reading nor seeking moves past the end.
size_t ReadMemory(void* target, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    size_t wanted = size * count;
    size_t left = file->bytes->size() - file->at;
    size_t n = std::min(wanted, left);
    std::memcpy(target, file->bytes->data() + file->at, n);
    file->at += n;
    return size ? n / size : 0;
}

// Follows fseek. The position just past the last byte is allowed, since vorbisfile seeks there to
// learn the length; a refused seek leaves the position as it was.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(file->at)
                                            : ogg_int64_t(file->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(file->bytes->size())) return -1;
    file->at = size_t(target);
    return 0;
}

long TellMemory(void* source) { return long(static_cast<MemoryFile*>(source)->at); }

} // namespace

std::vector<uint8_t> EncodeOggVorbis(const Pcm& pcm, float quality,
                                     const std::vector<std::string>& comments) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.rate, quality)) {
        // No destructor does this, so it has to happen before the throw.
        vorbis_info_clear(&info);
        throw BakeError("ogg", "", "the Vorbis encoder refuses these settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "tarvok-bake");
    for (const auto& line : comments)
        vorbis_comment_add(&comment, line.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);

    std::vector<uint8_t> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Forced, because Vorbis requires the audio to begin on a fresh page after the headers.
    Flush(stream, out, true);

    size_t frames = pcm.Frames();
    // The loop makes one extra pass with n = 0 to end the stream: 2500 frames go in as 1024, 1024,
    // 452 and then 0. An empty sound goes straight to that last pass.
    for (size_t at = 0;; at += kBlockFrames) {
        size_t n = at < frames ? std::min(kBlockFrames, frames - at) : 0;
        if (n == 0) {
            // Writing zero frames marks the end and releases what the encoder still holds, so the
            // blocks below must be drained once more before the break.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // The encoder wants one array per channel, while the samples are interleaved: in
            // stereo, frame 3 of channel 1 is sample 7.
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < pcm.channels; ++c)
                    buffer[c][i] = pcm.samples[(at + i) * size_t(pcm.channels) + size_t(c)];
            }
            vorbis_analysis_wrote(&dsp, int(n));
        }
        // One write may complete no block or several, so blocks and their packets are drained
        // until none is left.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                Flush(stream, out, false);
            }
        }
        if (n == 0) break;
    }
    Flush(stream, out, true);
    // Taken down in reverse order of setup, as the later structs refer to the earlier ones; info
    // goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

Pcm DecodeOggVorbis(const std::vector<uint8_t>& bytes, const std::string& name) {
    MemoryFile file{&bytes};
    OggVorbis_File vf;
    // There is no close callback, as the bytes belong to the caller.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) < 0)
        throw BakeError(name, "", "is not Ogg Vorbis");
    vorbis_info* info = ov_info(&vf, -1);
    Pcm pcm;
    pcm.rate = int(info->rate);
    pcm.channels = info->channels;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        // Gives at most 4096 frames, often fewer. Zero means the end and a negative value an
        // error; either ends the loop with the samples gathered so far.
        long n = ov_read_float(&vf, &channels, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < pcm.channels; ++c)
                pcm.samples.push_back(channels[c][i]);
        }
    }
    ov_clear(&vf);
    return pcm;
}

// Peak and RMS run over the samples of all channels together: 0.6 and -0.8 give a peak of 0.8 and
// an RMS of about 0.707. The sum is a double so that small squares are not lost in long sounds.
// With no samples both stay 0.
Loudness Measure(const Pcm& pcm) {
    Loudness loudness;
    double sum = 0;
    for (float s : pcm.samples) {
        loudness.peak = std::max(loudness.peak, std::fabs(s));
        sum += double(s) * double(s);
    }
    if (!pcm.samples.empty()) loudness.rms = float(std::sqrt(sum / double(pcm.samples.size())));
    return loudness;
}

} // namespace bake
