/*
 * Reads the text of a score into a Score and lays its notes out in time. ScoreReader's constructor
 * cuts the text into lines of tokens; Read then takes the lines in order and acts on the first
 * word. Names resolve against what has been read so far, so instruments must come before their
 * patterns, patterns before the sections that use them, and sections before the song line. The
 * first mistake ends the reading with a BakeError. SongNotes works on the finished Score and turns
 * its nested beats into beats from the start of the song.
 */
#include "baker/music/Score.h"

#include "baker/framework/BakeError.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace bake {

namespace {

// The text is a view into the string given to ScoreReader, which must outlive the reader. Line and
// column count from 1, and a tab counts as one column.
struct Token {
    std::string_view text;
    int line;
    int column;
};

// General MIDI drum keys by the names scores use.
const std::map<std::string_view, int>& DrumKeys() {
    static const std::map<std::string_view, int> keys{
        {"kick", 36},    {"kick2", 35},   {"rim", 37},     {"snare", 38}, {"clap", 39},   {"snare2", 40},
        {"tom_low", 45}, {"hat", 42},     {"tom_mid", 47}, {"pedal", 44}, {"open", 46},   {"tom_high", 50},
        {"crash", 49},   {"ride", 51},    {"bell", 53},    {"tamb", 54},  {"splash", 55}, {"shaker", 70},
        {"crash2", 57},  {"cowbell", 56}, {"floor", 41},   {"china", 52}, {"conga", 63},  {"clave", 75},
    };
    return keys;
}

class ScoreReader {
public:
    ScoreReader(const std::string& text, const std::string& file)
        : file_(file) {
        int number = 0;
        size_t at = 0;
        while (at <= text.size()) {
            size_t end = text.find('\n', at);
            // A last line without a newline ends at the end of the text, and at = end + 1 then
            // stops the loop.
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + at, end - at);
            // Blank and comment lines are counted too, so positions in messages match the file.
            ++number;
            // A comment starts at a '#' that begins a word; inside a note it is a sharp.
            for (size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                    line = line.substr(0, i);
                    break;
                }
            }
            std::vector<Token> tokens;
            for (size_t i = 0; i < line.size();) {
                while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
                    ++i;
                size_t start = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    ++i;
                if (i > start) tokens.push_back({line.substr(start, i - start), number, int(start) + 1});
            }
            bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
            // Lines without tokens are dropped, so a blank line or a comment does not end the
            // indented block of a pattern or section.
            if (!tokens.empty()) lines_.push_back({std::move(tokens), indented});
            at = end + 1;
        }
    }

    Score Read() {
        // The step is left out of the loop head because Pattern and Section move index_ past their
        // own block; the other words take one line and reach the ++index_ below.
        for (index_ = 0; index_ < lines_.size();) {
            const auto& tokens = lines_[index_].tokens;
            if (lines_[index_].indented)
                Fail(tokens[0], "an indented line belongs under a pattern or section");
            std::string_view word = tokens[0].text;
            if (word == "tempo")
                score_.tempo = NumberArg(tokens, 20, 300);
            else if (word == "beats")
                score_.beatsPerBar = int(NumberArg(tokens, 1, 16));
            else if (word == "tail")
                score_.tailSeconds = NumberArg(tokens, 0, 20);
            else if (word == "peak")
                score_.peak = NumberArg(tokens, 0.05, 0.95);
            else if (word == "loudness")
                score_.loudness = NumberArg(tokens, 0, 0.4);
            else if (word == "humanize")
                score_.humanize = int(NumberArg(tokens, 0, 30));
            else if (word == "seed")
                score_.seed = uint32_t(NumberArg(tokens, 0, 4294967295.0));
            else if (word == "instrument")
                Instrument(tokens);
            else if (word == "pattern") {
                Pattern(tokens);
                continue;
            } else if (word == "section") {
                Section(tokens);
                continue;
            } else if (word == "song")
                Song(tokens);
            else
                Fail(tokens[0], fmt::format("unknown field '{}'", word));
            ++index_;
        }
        if (score_.song.empty()) throw BakeError(file_, "", "a score needs a song line");
        return std::move(score_);
    }

private:
    struct Line {
        std::vector<Token> tokens;
        bool indented;
    };
    std::string file_;
    std::vector<Line> lines_;
    size_t index_ = 0;
    Score score_;

    // Since it cannot return, the find methods may end in a call to it without a value to give
    // back.
    [[noreturn]] void Fail(const Token& token, const std::string& message) const {
        throw BakeError(file_, LineColumn(token.line, token.column), message);
    }

    double Number(const Token& token, double low, double high) const {
        double value = 0;
        auto [end, error] = std::from_chars(token.text.data(), token.text.data() + token.text.size(), value);
        // The whole token must be used up: '12x' parses as 12 but stops before the x and is
        // refused.
        if (error != std::errc() || end != token.text.data() + token.text.size()) {
            Fail(token, fmt::format("'{}' is not a number", token.text));
        }
        if (value < low || value > high)
            Fail(token, fmt::format("{} lies outside {} to {}", value, low, high));
        return value;
    }

    double NumberArg(const std::vector<Token>& tokens, double low, double high) const {
        if (tokens.size() != 2) Fail(tokens[0], fmt::format("'{}' takes one number", tokens[0].text));
        return Number(tokens[1], low, high);
    }

    // Gives an index, not a pointer, since score_.instruments may still grow and move its
    // elements.
    size_t FindInstrument(const Token& token) const {
        for (size_t i = 0; i < score_.instruments.size(); ++i) {
            if (score_.instruments[i].name == token.text) return i;
        }
        Fail(token, fmt::format("no instrument '{}'", token.text));
    }

    void Instrument(const std::vector<Token>& tokens) {
        if (tokens.size() < 3) Fail(tokens[0], "instrument NAME (program N | kit) [volume N] [pan N] ...");
        ScoreInstrument instrument;
        instrument.name = tokens[1].text;
        for (const auto& other : score_.instruments) {
            if (other.name == instrument.name)
                Fail(tokens[1], fmt::format("instrument '{}' twice", instrument.name));
        }
        // 'kit' stands alone; the other keys take the next token as their value, hence the second
        // step of i and the tokens[i - 1] in the last message.
        for (size_t i = 2; i < tokens.size(); ++i) {
            std::string_view key = tokens[i].text;
            if (key == "kit") {
                instrument.kit = true;
                continue;
            }
            if (i + 1 >= tokens.size()) Fail(tokens[i], fmt::format("'{}' needs a value", key));
            const Token& value = tokens[++i];
            // Scores number programs 1 to 128 and MIDI 0 to 127, so program 1 is stored as 0.
            if (key == "program")
                instrument.program = int(Number(value, 1, 128)) - 1;
            else if (key == "volume")
                instrument.volume = int(Number(value, 0, 127));
            else if (key == "pan")
                instrument.pan = int(Number(value, 0, 127));
            else if (key == "reverb")
                instrument.reverb = int(Number(value, 0, 127));
            else if (key == "chorus")
                instrument.chorus = int(Number(value, 0, 127));
            else if (key == "gate")
                instrument.gate = Number(value, 0.05, 4);
            else
                Fail(tokens[i - 1], fmt::format("unknown field '{}'", key));
        }
        int melodic = 0;
        for (const auto& other : score_.instruments)
            melodic += other.kit ? 0 : 1;
        if (instrument.kit) {
            // Counted from 0, channel 9 is the one General MIDI keeps for drums; kits share it.
            instrument.channel = 9;
        } else {
            if (melodic >= 15) Fail(tokens[0], "at most 15 melodic instruments");
            // Steps over the drum channel: the first nine get 0 to 8, the tenth gets 10 and the
            // fifteenth 15.
            instrument.channel = melodic < 9 ? melodic : melodic + 1;
        }
        score_.instruments.push_back(std::move(instrument));
    }

    int Key(const Token& token, std::string_view name, const ScoreInstrument& instrument) const {
        if (instrument.kit) {
            auto it = DrumKeys().find(name);
            if (it == DrumKeys().end()) Fail(token, fmt::format("no drum '{}'", name));
            return it->second;
        }
        // Semitones above C for A to G; octaves start at C, so A and B lie above it, not below.
        static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};
        if (name.empty() || name[0] < 'A' || name[0] > 'G')
            Fail(token, fmt::format("'{}' is not a note such as C4 or F#3", name));
        int key = kSteps[name[0] - 'A'];
        size_t at = 1;
        if (at < name.size() && name[at] == '#')
            ++key, ++at;
        else if (at < name.size() && name[at] == 'b')
            --key, ++at;
        int octave = 0;
        auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
        if (error != std::errc() || end != name.data() + name.size() || octave < -1 || octave > 9) {
            Fail(token, fmt::format("'{}' is not a note such as C4 or F#3", name));
        }
        // C4 is 0 + 5 * 12 = 60 and Bb3 is 11 - 1 + 4 * 12 = 58. An accidental may cross the
        // octave: Cb4 is 59, the same key as B3.
        key += (octave + 1) * 12;
        if (key < 0 || key > 127) Fail(token, fmt::format("'{}' lies outside the keyboard", name));
        return key;
    }

    // A quarter is one beat, and the marks multiply in turn: 'q.' is 1.5 beats, 'e3' a third of a
    // beat, and 'h..' 2 * 1.5 * 1.5 = 4.5, not the 3.5 of written music.
    double Length(const Token& token, std::string_view text) const {
        static const std::map<char, double> kBeats{{'w', 4},   {'h', 2},    {'q', 1},
                                                   {'e', 0.5}, {'s', 0.25}, {'t', 0.125}};
        auto it = text.empty() ? kBeats.end() : kBeats.find(text[0]);
        if (it == kBeats.end())
            Fail(token, fmt::format("'{}' is not a length (w h q e s t, with . or 3)", text));
        double beats = it->second;
        for (char mark : text.substr(1)) {
            if (mark == '.')
                beats *= 1.5;
            else if (mark == '3')
                beats *= 2.0 / 3.0;
            else
                Fail(token, fmt::format("'{}' is not a length (w h q e s t, with . or 3)", text));
        }
        return beats;
    }

    // NOTE[+NOTE...]:LENGTH[@VELOCITY], or r:LENGTH for a rest.
    void Step(const Token& token, ScorePattern& pattern) const {
        // Pattern sets the instrument before the first step, as Key needs to know whether names
        // are drums or notes.
        const ScoreInstrument& instrument = score_.instruments[pattern.instrument];
        std::string_view text = token.text;
        size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            Fail(token, fmt::format("'{}' needs a length, as in C4:q", text));
        std::string_view length = text.substr(colon + 1);
        int velocity = 90;
        if (size_t at = length.find('@'); at != std::string_view::npos) {
            // Placed at the digits themselves: for C4+E4:q@80, the colon is at 5 and the @ at 1
            // within the length, so the velocity starts 8 columns into the token.
            Token v{length.substr(at + 1), token.line, token.column + int(colon + 1 + at + 1)};
            velocity = int(Number(v, 1, 127));
            length = length.substr(0, at);
        }
        double beats = Length(token, length);
        std::string_view notes = text.substr(0, colon);
        if (notes != "r") {
            while (!notes.empty()) {
                size_t plus = notes.find('+');
                // Chord notes share one start, since pattern.beats moves on after the loop:
                // C4+E4:q adds two notes and one beat.
                pattern.notes.push_back(
                    {pattern.beats, beats, Key(token, notes.substr(0, plus), instrument), velocity});
                notes = plus == std::string_view::npos ? std::string_view() : notes.substr(plus + 1);
            }
        }
        pattern.beats += beats;
    }

    void Pattern(const std::vector<Token>& header) {
        if (header.size() != 3) Fail(header[0], "pattern NAME INSTRUMENT");
        ScorePattern pattern;
        pattern.name = header[1].text;
        for (const auto& other : score_.patterns) {
            if (other.name == pattern.name) Fail(header[1], fmt::format("pattern '{}' twice", pattern.name));
        }
        pattern.instrument = FindInstrument(header[2]);
        // A bar is checked where a | closes it, so steps after the last | are not measured. The
        // check uses the beats value read so far, so a beats line counts for the patterns below
        // it.
        double barStart = 0;
        // On leaving, index_ is at the first line that is not indented, where Read resumes.
        for (++index_; index_ < lines_.size() && lines_[index_].indented; ++index_) {
            for (const Token& token : lines_[index_].tokens) {
                if (token.text == "|") {
                    double bar = pattern.beats - barStart;
                    // The tolerance absorbs rounding from triplets, whose 2/3 has no exact binary
                    // form.
                    if (std::fabs(bar - score_.beatsPerBar) > 1e-6) {
                        Fail(token, fmt::format("this bar holds {} beats, not {}", bar, score_.beatsPerBar));
                    }
                    barStart = pattern.beats;
                    continue;
                }
                Step(token, pattern);
            }
        }
        // Tests the length, not the notes, so a pattern of rests alone passes.
        if (pattern.beats <= 0) Fail(header[0], fmt::format("pattern '{}' has no notes", pattern.name));
        score_.patterns.push_back(std::move(pattern));
    }

    size_t FindPattern(const Token& token) const {
        for (size_t i = 0; i < score_.patterns.size(); ++i) {
            if (score_.patterns[i].name == token.text) return i;
        }
        Fail(token, fmt::format("no pattern '{}'", token.text));
    }

    void Section(const std::vector<Token>& header) {
        if (header.size() != 2) Fail(header[0], "section NAME");
        ScoreSection section;
        section.name = header[1].text;
        for (const auto& other : score_.sections) {
            if (other.name == section.name) Fail(header[1], fmt::format("section '{}' twice", section.name));
        }
        bool first = true;
        for (++index_; index_ < lines_.size() && lines_[index_].indented; ++index_) {
            const auto& tokens = lines_[index_].tokens;
            size_t instrument = FindInstrument(tokens[0]);
            std::vector<size_t> patterns;
            double beats = 0;
            for (size_t i = 1; i < tokens.size(); ++i) {
                size_t p = FindPattern(tokens[i]);
                // SongNotes takes the instrument from the track, so a foreign pattern would play
                // its keys on the wrong one.
                if (score_.patterns[p].instrument != instrument) {
                    Fail(tokens[i], fmt::format("pattern '{}' is for another instrument", tokens[i].text));
                }
                patterns.push_back(p);
                beats += score_.patterns[p].beats;
            }
            if (patterns.empty()) Fail(tokens[0], "a track needs at least one pattern");
            // The first track sets the section's length and the others must match it: beside drums
            // of two 4-beat patterns, the bass must also fill 8 beats. SongNotes then steps by
            // that one length.
            if (!first && std::fabs(beats - section.beats) > 1e-6) {
                Fail(tokens[0],
                     fmt::format("this track lasts {} beats, the section {}", beats, section.beats));
            }
            section.beats = beats;
            first = false;
            section.tracks.emplace_back(instrument, std::move(patterns));
        }
        if (first) Fail(header[0], fmt::format("section '{}' has no tracks", section.name));
        score_.sections.push_back(std::move(section));
    }

    void Song(const std::vector<Token>& tokens) {
        // A section may be named more than once: 'song A B A' stores 0, 1, 0 when A and B are the
        // first two sections.
        for (size_t i = 1; i < tokens.size(); ++i) {
            bool found = false;
            for (size_t s = 0; s < score_.sections.size() && !found; ++s) {
                if (score_.sections[s].name == tokens[i].text) {
                    score_.song.push_back(s);
                    found = true;
                }
            }
            if (!found) Fail(tokens[i], fmt::format("no section '{}'", tokens[i].text));
        }
        if (score_.song.empty()) Fail(tokens[0], "song lists the sections in order");
    }
};

} // namespace

Score ReadScore(const std::string& text, const std::string& file) { return ScoreReader(text, file).Read(); }

// Notes come out by section, then by track, not in time order, so a caller that plays them must
// sort. totalBeats is overwritten, not added to.
std::vector<SongNote> SongNotes(const Score& score, double& totalBeats) {
    std::vector<SongNote> notes;
    double start = 0;
    for (size_t s : score.song) {
        const ScoreSection& section = score.sections[s];
        for (const auto& [instrument, patterns] : section.tracks) {
            double at = start;
            for (size_t p : patterns) {
                for (const ScoreNote& note : score.patterns[p].notes) {
                    // A note on beat 1 of a track's second 4-beat pattern, in a section that
                    // starts at 8, lands on 8 + 4 + 1 = 13.
                    notes.push_back({at + note.beat, note.beats, note.key, note.velocity, instrument});
                }
                at += score.patterns[p].beats;
            }
        }
        start += section.beats;
    }
    totalBeats = start;
    return notes;
}

} // namespace bake
