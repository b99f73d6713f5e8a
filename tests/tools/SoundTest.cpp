/*
 * Covers the sound baker from recipe to encoded file. The shipped recipes are each read, rendered
 * twice, encoded and decoded again, and loudness is measured on the decoded sound. Two further
 * tests pin the messages for faulty recipes and run the limiter over a made signal with one loud
 * burst.
 */
#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/sound/Limiter.h"
#include "baker/sound/OggVorbis.h"
#include "baker/sound/SoundRecipe.h"
#include "baker/sound/Synth.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Every recipe of the game renders the same twice, stays below clipping after encoding,
// and is loud enough to hear.
TEST(Sound, RecipesRenderDeterministicallyAndBelowClipping) {
    std::filesystem::path root = std::filesystem::path(TARVOK_SOURCE_DIR) / "content/sound";
    int recipes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        ++recipes;
        bake::SoundRecipe recipe = bake::ReadSoundRecipe(bake::ReadFile(entry.path()), entry.path().string());
        bake::Pcm first = bake::RenderSound(recipe), second = bake::RenderSound(recipe);
        EXPECT_EQ(first.samples, second.samples);
        // Equal samples must also give equal bytes, so the encoder may not put anything that
        // varies between runs into the stream.
        auto bytes = bake::EncodeOggVorbis(first, 0.6f);
        EXPECT_EQ(bytes, bake::EncodeOggVorbis(second, 0.6f));
        bake::Pcm decoded = bake::DecodeOggVorbis(bytes, "ogg");
        EXPECT_EQ(decoded.rate, 44100);
        EXPECT_EQ(decoded.Frames(), first.Frames());
        // Vorbis is lossy and can push peaks above those of the rendered samples, so the decoded
        // sound is the one to measure.
        auto loudness = bake::Measure(decoded);
        EXPECT_LT(loudness.peak, 0.98f);
        EXPECT_GT(loudness.rms, 0.02f);
        EXPECT_LT(first.samples.back(), 0.01f);
    }
    // Without this count, a folder with no recipes would pass, as the loop would check nothing.
    EXPECT_GE(recipes, 8);
}

TEST(Sound, ARecipeFaultNamesItsPath) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({ "layers": [ { "wave": "sinus" } ] })",
         "s.json:layers[0].wave (1:25): wave is sine, square, saw, triangle or noise"},
        {R"({ "layers": [ { "wave": "sine", "envelope": { "atack": 0.1 } } ] })",
         "s.json:layers[0].envelope.atack (1:56): unknown field 'atack'"},
        {R"({ "layers": [ { "wave": "sine", "frequency": { "from": 100, "to": 90000 } } ] })",
         "s.json:layers[0].frequency.to (1:67): 90000 lies outside 0 to 20000"},
        {R"({ "layers": [] })", "s.json:layers (1:13): a sound needs at least one layer"},
    };
    // The position is that of the value, even for an unknown field: 'atack' starts in column 47,
    // but the message gives 56, where 0.1 stands.
    for (const auto& c : cases) {
        try {
            bake::ReadSoundRecipe(c.text, "s.json");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const bake::BakeError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace

namespace {

TEST(Sound, LimiterHoldsPeaksUnderTheCeilingAndLeavesQuietPartsAlone) {
    bake::Pcm pcm;
    pcm.channels = 2;
    // A quiet sine with peaks of 0.3, raised to 1.5 for 99 frames. The second channel is the first
    // one negated, so peaks of both signs have to be held.
    for (int i = 0; i < 44100; ++i) {
        float s = 0.3f * std::sin(float(i) * 0.05f);
        if (i > 20000 && i < 20100) s *= 5.0f;
        pcm.samples.push_back(s);
        pcm.samples.push_back(-s);
    }
    bake::Pcm limited = pcm;
    bake::LimitPeaks(limited, 0.9f);
    // The small allowance is for float rounding at the ceiling.
    EXPECT_LE(bake::Measure(limited).peak, 0.9f + 1e-6f);
    // A second before and well after the burst, the signal is as it was.
    for (size_t i : {size_t(1000), size_t(40000)})
        EXPECT_FLOAT_EQ(limited.samples[i * 2], pcm.samples[i * 2]);
}

} // namespace
