/*
 * Tests the path from score text to notes to sound. One small score is read, laid out as notes and
 * rendered, and its counts and length can be worked out by hand. A table of faulty scores then
 * pins the exact message and position of each error.
 */
#include "baker/framework/BakeError.h"
#include "baker/music/MusicRender.h"
#include "baker/music/Score.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kScore = R"(tempo 120
beats 4
tail 1
instrument keys program 1
instrument drums kit
pattern tune keys
  C4:q E4:q G4:q C5+E5:q | r:h G4:h |
pattern beat drums
  kick:q hat:q snare:q hat:q | kick:e kick:e hat:q snare:q hat:q |
section a
  keys tune
  drums beat
song a a
)";

TEST(Music, ScoreReadsIntoASongOfNotes) {
    bake::Score score = bake::ReadScore(kScore, "t.score");
    // The kit goes to channel 9 counted from zero, the percussion channel of General MIDI.
    EXPECT_EQ(score.instruments[1].channel, 9);
    double beats = 0;
    auto notes = bake::SongNotes(score, beats);
    // The section has two bars of four beats and is played twice, hence 16.
    EXPECT_EQ(beats, 16);
    // Six notes of the tune and nine drum hits, twice.
    EXPECT_EQ(notes.size(), 30u);
    // C5+E5 is a chord of two notes, so index 4 is its E5, key 76 with C4 at 60. The next note
    // follows a half rest in bar two: 4 + 2 = 6.
    EXPECT_EQ(notes[4].key, 76);
    EXPECT_EQ(notes[5].beat, 6);
}

TEST(Music, RendersAnExactLoopThatSounds) {
    bake::Score score = bake::ReadScore(kScore, "t.score");
    bake::Pcm pcm = bake::RenderScore(score, bake::SoundFontPath());
    EXPECT_EQ(pcm.channels, 2);
    // 16 beats at 120 a minute last 8 seconds. The score's tail adds nothing to the length.
    EXPECT_EQ(pcm.Frames(), size_t(8 * 44100));
    auto loudness = bake::Measure(pcm);
    EXPECT_NEAR(loudness.peak, 0.8f, 0.001f);
    EXPECT_GT(loudness.rms, 0.03f);
}

TEST(Music, AScoreFaultNamesItsLineAndColumn) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"tempo 120\ntempoo 3\n", "m.score:2:1: unknown field 'tempoo'"},
        {"instrument k program 1\npattern p k\n  C4:q C4:h |\n",
         "m.score:3:13: this bar holds 3 beats, not 4"},
        {"instrument k program 1\npattern p k\n  H4:q\n",
         "m.score:3:3: 'H4' is not a note such as C4 or F#3"},
        {"instrument k program 1\npattern p k\n  C4:x\n",
         "m.score:3:3: 'x' is not a length (w h q e s t, with . or 3)"},
        {"instrument k program 1\npattern p k\n  C4:q@200\n", "m.score:3:8: 200 lies outside 1 to 127"},
        {"instrument d kit\npattern p d\n  bongo:q\n", "m.score:3:3: no drum 'bongo'"},
        {"instrument k program 1\nsection s\n  k nothing\n", "m.score:3:5: no pattern 'nothing'"},
        {"instrument k program 1\ninstrument j program 2\npattern p k\n  C4:w\npattern q j\n  C4:h\n"
         "section s\n  k p\n  j q\n",
         "m.score:9:3: this track lasts 2 beats, the section 4"},
        {"instrument k program 1\nsong a\n", "m.score:2:6: no section 'a'"},
        {"tempo 120\n", "m.score: a score needs a song line"},
    };
    // A position points at the token at fault, or at the bar line when a bar is short: C4:q and
    // C4:h make 3 beats, and the '|' stands in column 13. The missing song belongs to no line, so
    // that message has no position.
    for (const auto& c : cases) {
        try {
            bake::ReadScore(c.text, "m.score");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const bake::BakeError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
