/*
 * Checks the WAV and Ogg code on byte buffers built in memory, then the clip loader on real files.
 * Wav writes layouts by hand for the decoder to read, while the encoders supply the round trips
 * and the playable files. Sine makes the tones and MeasureHertz finds their pitch again, since Ogg
 * decoding does not give back the same samples. Broken input raises std::runtime_error from the
 * decoders, and through Resources gives a null clip and an error line.
 */
#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/Signals.h"
#include "engine/audio/WavCodec.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using audio_test::MeasureHertz;
using audio_test::Sine;

// A WAV file of any layout, for the formats our own writer does not produce.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // Writes the low byte first, as RIFF requires: 22050 in four bytes is 0x22 0x56 0 0.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put(4 + 8 + 16 + 8 + 12 + 8 + static_cast<uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bits / 8, 4);
    // Bytes in one frame: 2 channels of 16 bits make 4.
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag("LIST"); // an unknown chunk, which readers must step over
    // The size leaves out the pad byte; a reader that steps 3 bytes rather than 4 would look for
    // the next chunk one byte early.
    put(3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0}); // odd size, padded
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(WavCodec, ReadsEverySampleFormatAsSixteenBits) {
    const float half = 0.5f;
    uint32_t halfBits;
    // Copies the bits of the float, so that the table can store them as bytes, lowest first.
    std::memcpy(&halfBits, &half, 4);
    struct Case {
        const char* name;
        uint16_t format, channels, bits;
        std::vector<uint8_t> data;
        std::vector<int16_t> expected;
    };
    // Wider integers keep their top 16 bits: 24-bit 0x400000 becomes 0x4000. Eight-bit data is
    // unsigned around 0x80, so 0xFF gives 127 << 8 and 0x00 gives -32768. Float 0.5 scales by
    // 32768 to 16384. In the last row six bytes hold one whole stereo frame, and the lone third
    // sample is dropped.
    const Case cases[] = {
        {"8-bit", 1, 1, 8, {0x80, 0xFF, 0x00}, {0, 127 << 8, -32768}},
        {"16-bit stereo", 1, 2, 16, {0x01, 0x00, 0xFF, 0xFF}, {1, -1}},
        {"24-bit", 1, 1, 24, {0x00, 0x00, 0x40}, {0x4000}},
        {"32-bit", 1, 1, 32, {0x00, 0x00, 0x00, 0xC0}, {-0x4000}},
        {"float",
         3,
         1,
         32,
         {uint8_t(halfBits), uint8_t(halfBits >> 8), uint8_t(halfBits >> 16), uint8_t(halfBits >> 24)},
         {16384}},
        {"trailing half frame", 1, 2, 16, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DecodedAudio audio = engine::DecodeWav(Wav(c.format, c.channels, 22050, c.bits, c.data));
        EXPECT_EQ(audio.channels, c.channels);
        EXPECT_EQ(audio.sampleRate, 22050);
        EXPECT_EQ(audio.samples, c.expected);
    }

    // Sixteen-bit WAV is lossless, so the samples must match exactly; 0.1 s at 8000 gives 800
    // frames, or 1600 samples over two channels.
    std::vector<int16_t> tone = Sine(440.0f, 0.1f, 8000, 0.5f, 2);
    engine::DecodedAudio round = engine::DecodeWav(engine::EncodeWav(tone, 2, 8000));
    EXPECT_EQ(round.samples, tone);
    EXPECT_EQ(round.Frames(), 800);
}

TEST(WavCodec, NamesWhatIsWrong) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> noData = Wav(1, 1, 8000, 16, {});
    // Cuts off the 8-byte header of the empty data chunk, the last thing Wav wrote.
    noData.resize(noData.size() - 8);
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
        {noData, "no data chunk"},
        {Wav(2, 1, 8000, 4, {0, 0}), "sample format 2 is not PCM"},
        {Wav(1, 6, 8000, 16, {0, 0}), "6 channels"},
        {Wav(1, 1, 8000, 12, {0, 0}), "12 bits"},
        {Wav(1, 1, 0, 16, {0, 0}), "sample rate 0"},
    };
    for (const Case& c : cases) {
        try {
            // Caught by hand rather than with EXPECT_THROW because the message matters; returning
            // without a throw is reported as a failure.
            engine::DecodeWav(c.bytes);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(OggStream, DecodesWhatItEncodedWholeAndInChunks) {
    const int rate = 22050;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        engine::EncodeOgg(Sine(440.0f, 1.0f, rate, 0.5f, 2), 2, rate));
    engine::DecodedAudio whole = engine::DecodeOgg(bytes);
    EXPECT_EQ(whole.channels, 2);
    EXPECT_EQ(whole.sampleRate, rate);
    EXPECT_EQ(whole.Frames(), rate) << "Vorbis keeps the exact length";
    // Vorbis is lossy, so the pitch is compared rather than the samples.
    EXPECT_NEAR(MeasureHertz(std::span<const int16_t>(whole.samples), rate, 2), 440.0, 1.0);

    engine::OggStream stream(bytes);
    // Room for 1000 stereo frames. Read counts frames, not samples: the total is 22050, not 44100,
    // and a return of 0 ends the loop.
    std::vector<int16_t> chunk(1000 * 2);
    int64_t total = 0;
    while (int64_t got = stream.Read(chunk))
        total += got;
    EXPECT_EQ(total, rate);
    // Seeks by frame; a buffer larger than the rest gets just the 100 frames left.
    stream.Seek(rate - 100);
    EXPECT_EQ(stream.Read(chunk), 100);

    EXPECT_THROW(
        engine::OggStream(std::make_shared<const std::vector<uint8_t>>(engine::EncodeWav({}, 1, rate))),
        std::runtime_error);
}

TEST(ClipLoader, LoadsClipsThroughResources) {
    const testing_support::TempFolder folder("clip-loader");
    const std::filesystem::path& root = folder.Path();
    std::filesystem::create_directories(root / "sound/gui");
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    write("sound/gui/accrual.ogg", engine::EncodeOgg(Sine(660.0f, 0.5f, 44100), 1, 44100));
    write("sound/gui/tap.wav", engine::EncodeWav(Sine(660.0f, 0.2f, 22050), 1, 22050));
    // Starts like an Ogg page but breaks off after five bytes, so the failure comes from decoding.
    write("sound/gui/broken.ogg", {'O', 'g', 'g', 'S', 0});

    engine::Resources resources(root);
    engine::RegisterAudioLoaders(resources);
    core::Ref<engine::AudioClip> accrual = resources.Load<engine::AudioClip>("sound/gui/accrual");
    core::Ref<engine::AudioClip> tap = resources.Load<engine::AudioClip>("sound/gui/tap");
    ASSERT_TRUE(accrual && tap);
    EXPECT_FLOAT_EQ(accrual->LengthSeconds(), 0.5f);
    EXPECT_FALSE(accrual->IsStreamed()) << "short clips decode whole";
    EXPECT_EQ(accrual->Name(), "accrual");
    EXPECT_EQ(tap->SampleRate(), 22050);
    EXPECT_FLOAT_EQ(tap->LengthSeconds(), 0.2f);
    {
        testing_support::ExpectLog error(core::LogLevel::Error, "broken.ogg: Ogg: ");
        EXPECT_FALSE(resources.Load<engine::AudioClip>("sound/gui/broken"));
    }

    // Drops the cached clip, so the asynchronous load has to read and decode the file again.
    resources.Unload("sound/gui/accrual");
    std::vector<float> lengths;
    auto record = [&](core::Ref<engine::AudioClip> clip) {
        // No clip has a negative length, so -1 marks a null one.
        lengths.push_back(clip ? clip->LengthSeconds() : -1.0f);
    };
    resources.LoadAsync<engine::AudioClip>("sound/gui/accrual", record);
    resources.LoadAsync<engine::AudioClip>("sound/gui/missing", record);
    resources.WaitForReads();
    resources.PumpCompletions();
    EXPECT_EQ(lengths, (std::vector<float>{0.5f, -1.0f})) << "a missing clip completes with null";
}

// A long track keeps none of its bytes: each player reads the file as it decodes, and
// hears what the bytes held.
TEST(ClipLoader, LongTracksPlayFromTheirFile) {
    const testing_support::TempFolder folder("clip-stream");
    const std::filesystem::path& root = folder.Path();
    std::filesystem::create_directories(root / "music");
    constexpr int kRate = 8000;
    // At 21 s the track is streamed, where the 0.5 s clip above is decoded whole.
    const std::vector<uint8_t> bytes = engine::EncodeOgg(Sine(440.0f, 21.0f, kRate), 1, kRate);
    std::ofstream(root / "music/long.ogg", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    engine::Resources resources(root);
    engine::RegisterAudioLoaders(resources);
    core::Ref<engine::AudioClip> music = resources.Load<engine::AudioClip>("music/long");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsStreamed());
    EXPECT_EQ(music->Encoded(), nullptr);
    EXPECT_EQ(std::filesystem::path(music->StreamFile()), root / "music/long.ogg");
    EXPECT_EQ(music->FrameCount(), 21 * kRate);

    engine::OggStream fromFile(music->StreamFile());
    engine::OggStream fromBytes(std::make_shared<const std::vector<uint8_t>>(bytes));
    std::vector<int16_t> a(kRate), b(kRate);
    // Both streams jump to 10 s and read one second. The same decoder over the same bytes must
    // agree sample for sample, which also checks seeking when the source is a file.
    fromFile.Seek(10 * kRate);
    fromBytes.Seek(10 * kRate);
    ASSERT_EQ(fromFile.Read(a), kRate);
    ASSERT_EQ(fromBytes.Read(b), kRate);
    EXPECT_EQ(a, b);
    EXPECT_NEAR(MeasureHertz(std::span<const int16_t>(a), kRate), 440.0, 5.0);

    std::filesystem::remove_all(root);
    // The error names the full path and then the system's reason.
    const std::string gone = (root / "music/long.ogg").string();
    try {
        engine::OggStream missing(gone);
        ADD_FAILURE() << "a missing file opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), gone + ": No such file or directory");
    }
}

} // namespace
