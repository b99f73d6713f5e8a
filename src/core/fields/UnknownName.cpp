/*
 * Builds the message for an unknown name: it lists all known names when there are few, otherwise
 * it suggests the nearest one by edit distance, or just gives their number when none is near.
 */
#include "core/fields/UnknownName.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace core {
namespace {

constexpr size_t kListedNames = 8;

// Counts the insertions, deletions and replacements between two texts with a single row: before
// step i, row[j] is the distance from the first i - 1 characters of a to the first j of b.
// diagonal saves the value that the previous column has overwritten.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string UnknownNameText(std::string_view kind, std::string_view name,
                            std::span<const std::string_view> known) {
    std::string text = fmt::format("unknown {} \"{}\"", kind, name);
    if (known.empty()) return text + " (none known)";
    if (known.size() <= kListedNames) {
        text += " (known: ";
        for (size_t i = 0; i < known.size(); ++i)
            text += fmt::format("{}{}", i ? ", " : "", known[i]);
        return text + ")";
    }
    // A typo is within a third of the name's length, and never more than three edits.
    size_t limit = std::min<size_t>(3, std::max<size_t>(1, name.size() / 3));
    std::string_view best;
    // Starting one above the limit makes the strict comparison accept distances up to it. "lazer"
    // has limit 1, and "laser" at distance 1 is below 2. Ties keep the earlier candidate.
    size_t bestDistance = limit + 1;
    for (std::string_view candidate : known) {
        size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    if (!best.empty()) return text + fmt::format("; did you mean \"{}\"?", best);
    return text + fmt::format(" ({} known)", known.size());
}

} // namespace core
