/*
 * Reads a value and its scale from JSON and turns them into a whole number for a difficulty.
 */
#include "domain/simulation/core/DifficaltyScaledValue.h"

#include "domain/simulation/core/JsonRead.h"

#include <algorithm>

namespace Tarvok::Battle::Core {

DifficaltyScaledValue::DifficaltyScaledValue(const core::Json& map, float defValue, float defScale)
    : _value(ReadFloat(map, "v", defValue))
    , _scale(ReadFloat(map, "s", defScale)) {}

int32_t DifficaltyScaledValue::CalculateAsInt(int32_t difficulty) const {
    // Difficulty 1 and below add no scale. Value 10 with scale 2.5 at difficulty 4 gives 10 + 7.5
    // + 0.5, so 18.
    const float tiers = static_cast<float>(std::max(difficulty - 1, 0));
    return static_cast<int32_t>(_value + _scale * tiers + 0.5f);
}

} // namespace Tarvok::Battle::Core
