#pragma once
// The level's seeded random source, with a stack of suspended generators so that a
// caller can draw from a sub-sequence of its own seed and return.
#include "core/Math.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Tarvok::Battle::Core {

class RandomGenerator {
public:
    // Seeded from the tick count.
    RandomGenerator();
    explicit RandomGenerator(int32_t startSeed);

    int32_t StartSeed() const { return startSeed_; }
    double doubleValue();
    float floatValue() { return static_cast<float>(doubleValue()); }
    int32_t GetInt();
    int32_t GetInt(int32_t maxInt);
    double GetRange(double min, double max) { return (max - min) * doubleValue() + min; }
    float GetRange(float min, float max) {
        return static_cast<float>(doubleValue() * static_cast<double>(max - min) + min);
    }
    void PushSeed();
    void PushSeed(int32_t seed);
    void PopSeed();
    core::Vec2 GetPointOnDisk();

private:
    int32_t startSeed_;
    std::mt19937 _currentRandom;
    std::vector<std::mt19937> _generatorStack;
};

} // namespace Tarvok::Battle::Core
