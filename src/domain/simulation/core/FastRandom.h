#pragma once
// The game's xorshift generator with 128 bits of state. Every user holds its own
// copy; SetByTicks seeds from the tick count plus a shared offset, so two generators
// seeded in the same millisecond still differ.
#include <cstdint>
#include <span>

namespace Tarvok::Battle::Core {

class FastRandom {
public:
    static constexpr uint32_t Y = 842502087u;
    static constexpr uint32_t Z = 3579807591u;
    static constexpr uint32_t W = 273326509u;
    static constexpr double REAL_UNIT_INT = 1.0 / 2147483648.0;
    static constexpr double REAL_UNIT_UINT = 1.0 / 4294967296.0;

    FastRandom() { SetSeed(0); }
    explicit FastRandom(int32_t seed) { SetSeed(seed); }

    void SetSeed(int32_t seed);
    void SetByTicks();

    uint32_t NextUInt();
    int32_t NextInt();
    int32_t Next();
    int32_t Next(int32_t upperBound);
    int32_t Range(int32_t min, int32_t max);
    float Range(float min, float max);
    double NextDouble();
    float NextFloat();
    void NextBytes(std::span<uint8_t> buffer);

    uint32_t x = 0, y = 0, z = 0, w = 0;

    static int32_t SeedOffset();
    // A new battle counts its generators from 0 again, so that it repeats exactly
    // under the same tick source whatever ran before it in the process.
    static void ResetSeedOffset();

private:
    void Step();
};

} // namespace Tarvok::Battle::Core
