#pragma once
// A piece of music as text: a tempo, instruments (General MIDI programs or the drum
// kit), patterns of notes for one instrument each, sections that play patterns side by
// side, and the song, an order of sections that loops from its end to its start.
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct ScoreInstrument {
    std::string name;
    int channel = 0;
    int program = 0;
    bool kit = false;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    // The part of each note's written length that sounds.
    double gate = 0.92;
};

struct ScoreNote {
    double beat = 0;
    double beats = 1;
    int key = 60;
    int velocity = 90;
};

struct ScorePattern {
    std::string name;
    size_t instrument = 0;
    double beats = 0;
    std::vector<ScoreNote> notes;
};

struct ScoreSection {
    std::string name;
    double beats = 0;
    // Per instrument track, the patterns it plays one after another.
    std::vector<std::pair<size_t, std::vector<size_t>>> tracks;
};

struct Score {
    double tempo = 100;
    int beatsPerBar = 4;
    // Sound after the last beat (releases, reverb), laid over the start so the loop is seamless.
    double tailSeconds = 3;
    // The ceiling of the loudest sample.
    double peak = 0.8;
    // The aimed RMS level; peaks above the ceiling are then limited (0: scale to the ceiling only).
    double loudness = 0;
    int humanize = 0;
    uint32_t seed = 1;
    std::vector<ScoreInstrument> instruments;
    std::vector<ScorePattern> patterns;
    std::vector<ScoreSection> sections;
    std::vector<size_t> song;
};

// Throws a BakeError at line:column for any fault.
Score ReadScore(const std::string& text, const std::string& file);

// Every note of the song on the song's time line, in beats, with its instrument.
struct SongNote {
    double beat;
    double beats;
    int key;
    int velocity;
    size_t instrument;
};
std::vector<SongNote> SongNotes(const Score& score, double& totalBeats);

} // namespace bake
