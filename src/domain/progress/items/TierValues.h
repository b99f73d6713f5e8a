#pragma once
// Per-tier values of equipment configuration: a basic value with an increment for
// every level above 1, a range walked from level 1 to 15, or one value per tier.
// Every look-up by a tier outside 1 to 4 throws "Unknown tier <n>".
#include "domain/progress/items/ItemID.h"

#include <array>
#include <string_view>

namespace Tarvok::Progress {

class ConfigNode;

struct IncrementableValue {
    float BasicValue = 0.0f;
    float LevelIncrement = 0.0f;
    // Levels 0 and 1 both give the basic value.
    float GetValue(int level) const {
        return BasicValue + LevelIncrement * static_cast<float>(level >= 1 ? level - 1 : level);
    }
};

struct IncrementablesCollection {
    std::array<IncrementableValue, 4> values;
    float GetValue(ItemTier tier, int level) const;
    // [[basic, increment], ...] with four rows.
    static IncrementablesCollection Read(const ConfigNode& node, std::string_view key);
};

struct UpgradableValueRange {
    float StartValue = 0.0f;
    float EndValue = 0.0f;
    float GetValue(float param) const;
};

struct RangeByTier {
    std::array<UpgradableValueRange, 4> values;
    const UpgradableValueRange& GetValue(ItemTier tier) const;
    // [[start, end], ...] with four rows; missing reads as zeros.
    static RangeByTier Read(const ConfigNode& node, std::string_view key);
};

struct ValuesByTierCollection {
    std::array<float, 4> values{1.0f, 1.0f, 1.0f, 1.0f};
    float GetValue(ItemTier tier, int level = 0) const;
    // [v1, v2, v3, v4]; missing reads as the fallback for every tier.
    static ValuesByTierCollection Read(const ConfigNode& node, std::string_view key, float fallback);
};

// A stat made whole: the value plus 0.5, truncated toward zero.
inline int RoundStat(float value) { return static_cast<int>(value + 0.5f); }

} // namespace Tarvok::Progress
