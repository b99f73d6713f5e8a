/*
 * Shapes text in one pass over its decoded code points. Letters found in the variant table are
 * written at once in the form their neighbours call for, while other characters wait in a buffer
 * that is written backwards as soon as a letter, a tag or the end of the text arrives. Table and
 * buffers live in one static state without a lock, so calls must not overlap.
 */
#include "ui/text/rtl/FarsiCharacterPreprocess.h"

#include "core/Statics.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace Nimbra::UI {

namespace {

struct State {
    std::unordered_map<char32_t, FarsiCharacterVariant> characters;
    std::unordered_map<char32_t, std::vector<Ligature>> ligatures;
    std::unordered_set<char32_t> breakTheLine;
    std::u32string nonFarciChars;
    std::string resultBuffer;
};

State& S() {
    static State state;
    return state;
}

// Puts the state back to empty on a statics reset; the next ProcessString then finds no characters
// and runs Init again.
const core::ResetHook kReset([] { S() = State{}; });

// One letter: its base code, its isolated presentation form, and whether it joins
// the letter after it. The presentation forms of a letter follow its isolated form
// in the order final, initial, medial; a letter that never joins forward has only
// isolated and final.
struct Letter {
    char32_t base;
    char32_t isolated;
    bool joinsForward;
};

// The letters whose base code stands for itself as the isolated form come first;
// the last eight use the presentation form itself.
constexpr Letter kLetters[] = {
    {0x0627, 0xFE8D, false}, {0x0628, 0xFE8F, true},  {0x067E, 0xFB56, true},  {0x062A, 0xFE95, true},
    {0x062B, 0xFE99, true},  {0x062C, 0xFE9D, true},  {0x0686, 0xFB7A, true},  {0x062D, 0xFEA1, true},
    {0x062E, 0xFEA5, true},  {0x062F, 0xFEA9, false}, {0x0630, 0xFEAB, false}, {0x0631, 0xFEAD, false},
    {0x0632, 0xFEAF, false}, {0x0698, 0xFB8A, false}, {0x0633, 0xFEB1, true},  {0x0634, 0xFEB5, true},
    {0x0635, 0xFEB9, true},  {0x0636, 0xFEBD, true},  {0x0637, 0xFEC1, true},  {0x0638, 0xFEC5, true},
    {0x0639, 0xFEC9, true},  {0x063A, 0xFECD, true},  {0x0641, 0xFED1, true},  {0x0642, 0xFED5, true},
    {0x06A9, 0xFB8E, true},  {0x06AF, 0xFB92, true},  {0x0644, 0xFEDD, true},  {0x0645, 0xFEE1, true},
    {0x0646, 0xFEE5, true},  {0x0648, 0xFEED, false}, {0x0647, 0xFEE9, true},  {0x06CC, 0xFBFC, true},
    {0x0622, 0xFE81, false}, {0x064A, 0xFEF1, true},  {0x0629, 0xFE93, false}, {0x0649, 0xFEEF, false},
    {0x0624, 0xFE85, false}, {0x0623, 0xFE83, false}, {0x0625, 0xFE87, false}, {0x0643, 0xFED9, true},
    {0x0626, 0xFE89, true},
};
// Index of the first letter in the second group: 33 of the 41 entries come before it. A letter
// added to the first group has to raise this number.
constexpr size_t kBaseIsItsOwnForm = 33;

// Derives the other forms by offset. 0x0628 with isolated form 0xFE8F gets final 0xFE90, initial
// 0xFE91 and medial 0xFE92. 0x0627 does not join forward, so its initial form is the isolated one
// passed in and its medial form is the final one, 0xFE8E.
void Register(char32_t source, const Letter& l, char32_t isolated) {
    const auto i = static_cast<int>(l.isolated);
    FarsiCharacterPreprocess::RegisterCharacterVariant(
        static_cast<int>(source), static_cast<int>(isolated), i + 1,
        l.joinsForward ? i + 2 : static_cast<int>(isolated), l.joinsForward ? i + 3 : i + 1);
}

} // namespace

void FarsiCharacterPreprocess::CheCkNonFarci() {
    State& s = S();
    // The run holds whole code points, so reversing it cannot break up the bytes of a multi-byte
    // character.
    for (auto it = s.nonFarciChars.rbegin(); it != s.nonFarciChars.rend(); ++it)
        core::AppendUtf8(s.resultBuffer, *it);
    s.nonFarciChars.clear();
}

// Replaces the whole state, so variants and ligatures of a caller's own must be registered after
// this. Each letter is entered twice, under its isolated form and under its base code, which makes
// 82 variants.
void FarsiCharacterPreprocess::Init() {
    State& s = S();
    s = State{};
    s.characters.reserve(50);
    s.resultBuffer.reserve(1024);
    s.nonFarciChars.reserve(512);
    for (const Letter& l : kLetters)
        Register(l.isolated, l, l.isolated);
    for (size_t i = kBaseIsItsOwnForm; i < std::size(kLetters); ++i)
        Register(kLetters[i].base, kLetters[i], kLetters[i].isolated);
    for (size_t i = 0; i < kBaseIsItsOwnForm; ++i)
        Register(kLetters[i].base, kLetters[i], kLetters[i].base);
    // Both codes go in because ProcessString tests the neighbour as it stands in the input, where
    // either may occur.
    for (const Letter& l : kLetters)
        if (!l.joinsForward) {
            s.breakTheLine.insert(l.base);
            s.breakTheLine.insert(l.isolated);
        }
}

size_t FarsiCharacterPreprocess::VariantCount() { return S().characters.size(); }

bool FarsiCharacterPreprocess::IsFarciCharacter(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// The final form is the second form here but the last field of the struct, hence the changed order
// below. Registering a source again replaces its forms.
void FarsiCharacterPreprocess::RegisterCharacterVariant(int source, int isolated, int ended, int initial,
                                                        int middle) {
    S().characters[static_cast<char32_t>(source)] = {
        static_cast<char16_t>(isolated), static_cast<char16_t>(initial), static_cast<char16_t>(middle),
        static_cast<char16_t>(ended)};
}

void FarsiCharacterPreprocess::RegisterLigature(int result, int first, int second, int third) {
    S().ligatures[static_cast<char32_t>(first)].emplace_back(result, first, second, third);
}

std::string FarsiCharacterPreprocess::ProcessString(std::string_view input) {
    State& s = S();
    if (s.characters.empty()) Init();
    s.resultBuffer.clear();
    s.nonFarciChars.clear();
    const std::u32string text = core::DecodeUtf8(input);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Only a '<' followed by '/' or '*' opens a tag; another '<' joins the pending run like an
        // ordinary character. A tag that is not closed reaches to the end of the text.
        if (c == '<' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
            // Tags keep their place: what came before is written first.
            CheCkNonFarci();
            const size_t close = text.find(U'>', i + 2);
            const size_t end = close == std::u32string::npos ? text.size() - 1 : close;
            for (size_t k = i; k <= end; ++k)
                core::AppendUtf8(s.resultBuffer, text[k]);
            i = end;
            continue;
        }
        auto form = IsFarciCharacter(c) ? s.characters.find(c) : s.characters.end();
        if (form == s.characters.end()) {
            s.nonFarciChars.push_back(c);
            continue;
        }
        CheCkNonFarci();
        // Neighbours come from the input, not from the shaped output. Zero stands for a missing
        // one and lies outside both letter ranges, so it does not join.
        const char32_t p = i > 0 ? text[i - 1] : 0;
        const char32_t n = i + 1 < text.size() ? text[i + 1] : 0;
        const bool joined = IsFarciCharacter(p) && !s.breakTheLine.count(p);
        const bool followed = IsFarciCharacter(n);
        const FarsiCharacterVariant& v = form->second;
        // The input 0633 0644 0627 0645 gives FEB3 (initial), FEE0 (medial), FE8E (medial, which
        // equals final for 0627) and 0645 (isolated, since 0627 is in breakTheLine and nothing
        // follows).
        const char16_t out = joined && followed ? v.middle
                             : followed         ? v.initial
                             : joined           ? v.ended
                                                : v.isolated;
        core::AppendUtf8(s.resultBuffer, out);
    }
    CheCkNonFarci();
    return s.resultBuffer;
}

} // namespace Nimbra::UI
