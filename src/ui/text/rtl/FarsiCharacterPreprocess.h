#pragma once
// A text filter for Persian and Arabic: turns each letter into its contextual
// presentation form (isolated, initial, medial or final, by its neighbours) so that
// a plain glyph set with those forms shows joined script, and reverses each run of
// other characters (digits, Latin, blanks) so it reads left to right when the
// right-to-left layout draws the first character rightmost. Tags pass unchanged.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Nimbra::UI {

struct FarsiCharacterVariant {
    char16_t isolated = 0;
    char16_t initial = 0;
    char16_t middle = 0;
    char16_t ended = 0;
};

struct Ligature {
    Ligature(int result, int first, int second, int third)
        : first(static_cast<char16_t>(first))
        , second(static_cast<char16_t>(second))
        , third(static_cast<char16_t>(third))
        , result(static_cast<char16_t>(result)) {}
    char16_t first, second, third, result;
};

class FarsiCharacterPreprocess {
public:
    static void Init();
    static std::string ProcessString(std::string_view input);
    static bool IsFarciCharacter(char32_t input);
    // Appends the pending run of other characters to the result, reversed, and empties it.
    static void CheCkNonFarci();
    static void RegisterCharacterVariant(int source, int isolated, int ended, int initial, int middle);
    static void RegisterLigature(int result, int first, int second, int third);
    static size_t VariantCount();
};

} // namespace Nimbra::UI
