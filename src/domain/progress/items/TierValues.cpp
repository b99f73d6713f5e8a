/*
 * Reads the per-tier tables of equipment configuration and looks values up in them. The readers
 * check the shape of a table before taking numbers from it and report a bad one through the node
 * with its key. Every look-up goes through TierIndex, so tier 1 uses the first row and tier 4 the
 * last.
 */
#include "domain/progress/items/TierValues.h"

#include "domain/progress/root/ConfigFile.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvok::Progress {
namespace {

size_t TierIndex(ItemTier tier) {
    const int value = static_cast<int>(tier);
    if (value < 1 || value > 4) throw std::invalid_argument("Unknown tier " + std::to_string(value));
    return static_cast<size_t>(value - 1);
}

// Four rows of two numbers each.
std::array<std::array<float, 2>, 4> ReadPairs(const ConfigNode& node, std::string_view key) {
    std::array<std::array<float, 2>, 4> rows{};
    const core::Json& list = node.Value().Get(key);
    if (!list.IsArray() || list.Size() != 4) node.Fail(key, "must hold four rows, one per tier");
    for (size_t i = 0; i < 4; ++i) {
        const core::Json& row = list.At(i);
        // The size is tested first, so At(0) and At(1) are reached only when both exist.
        if (!row.IsArray() || row.Size() != 2 || !row.At(0).IsNumber() || !row.At(1).IsNumber())
            node.Fail(key, "each row must be two numbers");
        rows[i] = {row.At(0).AsFloat(), row.At(1).AsFloat()};
    }
    return rows;
}
} // namespace

float IncrementablesCollection::GetValue(ItemTier tier, int level) const {
    return values[TierIndex(tier)].GetValue(level);
}

IncrementablesCollection IncrementablesCollection::Read(const ConfigNode& node, std::string_view key) {
    IncrementablesCollection collection;
    const auto rows = ReadPairs(node, key);
    // A row of [10, 2] gives 10 at level 1 and 10 + 2 * 2 = 14 at level 3. There is no Has check
    // here, so a missing key does not read as zeros as it does for a range.
    for (size_t i = 0; i < 4; ++i)
        collection.values[i] = {rows[i][0], rows[i][1]};
    return collection;
}

// From 10 to 20, a param of 0.5 gives 15 and 1.7 is held at 20. The end may lie below the start:
// 20 to 10 at 0.25 gives 17.5.
float UpgradableValueRange::GetValue(float param) const {
    return StartValue + std::clamp(param, 0.0f, 1.0f) * (EndValue - StartValue);
}

const UpgradableValueRange& RangeByTier::GetValue(ItemTier tier) const { return values[TierIndex(tier)]; }

RangeByTier RangeByTier::Read(const ConfigNode& node, std::string_view key) {
    RangeByTier range;
    if (!node.Has(key)) return range;
    const auto rows = ReadPairs(node, key);
    for (size_t i = 0; i < 4; ++i)
        range.values[i] = {rows[i][0], rows[i][1]};
    return range;
}

// The level is accepted but changes nothing.
float ValuesByTierCollection::GetValue(ItemTier tier, int) const { return values[TierIndex(tier)]; }

ValuesByTierCollection ValuesByTierCollection::Read(const ConfigNode& node, std::string_view key,
                                                    float fallback) {
    ValuesByTierCollection collection;
    // Replaces the default of 1 in every tier before the key is looked for. A list that is present
    // must supply all four numbers, so fallback and read values never mix.
    collection.values.fill(fallback);
    if (!node.Has(key)) return collection;
    const core::Json& list = node.Value().Get(key);
    if (!list.IsArray() || list.Size() != 4) node.Fail(key, "must hold four numbers, one per tier");
    for (size_t i = 0; i < 4; ++i) {
        if (!list.At(i).IsNumber()) node.Fail(key, "must hold four numbers, one per tier");
        collection.values[i] = list.At(i).AsFloat();
    }
    return collection;
}

} // namespace Tarvok::Progress
