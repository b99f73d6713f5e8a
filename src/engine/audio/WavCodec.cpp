/*
 * Converts between WAV bytes and interleaved 16-bit samples. DecodeWav walks the chunks once,
 * noting the format fields and where the data lies, checks most of them after the walk, and then
 * has Sample turn each stored value into 16 bits. EncodeWav writes one fixed layout, a 44-byte
 * header and then the samples. Integers are put together and taken apart byte by byte, lowest
 * first, so the machine's own byte order does not matter.
 */
#include "engine/audio/WavCodec.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t Read32(const uint8_t* p) {
    // The top byte is widened before its shift, because as an int a byte of 128 or more would run
    // into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

[[noreturn]] void Fail(std::string_view why) { throw std::runtime_error(fmt::format("WAV: {}", why)); }

int16_t Sample(const uint8_t* p, uint16_t format, int bits) {
    if (format == kFormatFloat) {
        uint32_t raw = Read32(p);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        // Clamp lets a NaN through and lround has no defined result for it, so samples that are
        // not finite become silence.
        if (!std::isfinite(value)) return 0;
        // Full scale maps evenly to both sides: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
        // 16383.5, rounded to 16384.
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
    case 8:
        // Samples of 8 bits are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        return static_cast<int16_t>((p[0] - 128) << 8);
    case 16:
        return static_cast<int16_t>(Read16(p));
    case 24:
        // Keeps the upper two of three bytes, so 0x123456 becomes 0x1234; the 32-bit case below
        // likewise drops its lower two.
        return static_cast<int16_t>(Read16(p + 1));
    default:
        return static_cast<int16_t>(Read16(p + 2));
    }
}

} // namespace

DecodedAudio DecodeWav(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        Fail("not a RIFF WAVE file");
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        size_t size = Read32(chunk + 4);
        // Cannot wrap below zero, because the loop condition has made sure of the 8 header bytes.
        size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available) Fail(fmt::format("format chunk at byte {} is cut short", at));
            format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            rate = Read32(chunk + 12);
            bits = Read16(chunk + 22);
            // The extensible form keeps the real format code at the start of its sub-format field,
            // 24 bytes into the chunk's body.
            if (format == kFormatExtensible && size >= 40) format = Read16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, available); // some writers leave the size unset when streaming
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    if (!format) Fail("no format chunk");
    if (!data) Fail("no data chunk");
    if (format != kFormatPcm && format != kFormatFloat)
        Fail(fmt::format("sample format {} is not PCM", format));
    if (format == kFormatFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        Fail(fmt::format("{} bits a sample is not supported", bits));
    if (channels != 1 && channels != 2) Fail(fmt::format("{} channels; only mono and stereo play", channels));
    if (rate == 0 || rate > 384000) Fail(fmt::format("sample rate {} is out of range", rate));

    const size_t step = bits / 8;
    DecodedAudio out;
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    // Rounds down to whole frames: 11 bytes of 16-bit stereo give 5 samples, then 2 frames, so 4
    // samples are read.
    const size_t count = dataSize / step / channels * channels;
    out.samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        out.samples[i] = Sample(data + i * step, format, bits);
    return out;
}

std::vector<uint8_t> EncodeWav(std::span<const int16_t> interleaved, int channels, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 bytes on top of the
    // data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : interleaved)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace engine
