#pragma once
// The kinds of reward, shared in number with the rewards the battle reads from its
// levels; the numbers are written into levels and configuration.
#include <cstdint>
#include <string_view>

namespace Tarvok::Progress {

enum class RewardType : int32_t {
    Resource = 1,
    Equipment = 2,
    Ship = 3,
    Silver = 4,
    Gold = 5,
    Crate = 6,
    Plane = 7,
    Booster = 8,
    UnlimFuel = 9,
    ADSfree = 10,
    MaxIndex = 11,
};

// The member name ("Silver"), or empty for a number without one.
std::string_view RewardTypeName(RewardType type);

} // namespace Tarvok::Progress
