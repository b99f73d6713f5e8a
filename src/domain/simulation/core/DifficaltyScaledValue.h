#pragma once
// A value that grows with the difficulty: the value at the first tier plus a scale
// for every tier above it. Read from JSON as {"v": value, "s": scale}.
#include "core/json/Json.h"

#include <cstdint>

namespace Tarvok::Battle::Core {

struct DifficaltyScaledValue {
    float _value = 0.0f;
    float _scale = 0.0f;

    DifficaltyScaledValue() = default;
    DifficaltyScaledValue(float value, float scale)
        : _value(value)
        , _scale(scale) {}
    // A missing map or key gives the defaults.
    DifficaltyScaledValue(const core::Json& map, float defValue, float defScale);

    float Value() const { return _value; }
    float Scale() const { return _scale; }
    float Calculate(int32_t difficulty) const { return _value + _scale * static_cast<float>(difficulty); }
    int32_t CalculateAsInt(int32_t difficulty) const;
};

} // namespace Tarvok::Battle::Core
