#pragma once
// A small, fast, seedable generator (xorshift128) whose sequence is the same on
// every machine for a seed, and the process-wide shared instance.
#include "core/Math.h"

#include <cstdint>

namespace core {

struct RandomState {
    uint32_t s[4] = {};
    bool operator==(const RandomState&) const = default;
};

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 0x5EED1234u;

    explicit Random(uint32_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(uint32_t seed);
    RandomState State() const { return state_; }
    // An all-zero state would repeat zeros forever, so it is replaced by a seeded one.
    void SetState(const RandomState& state);

    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value01();
    // Uniform between min and max, both included; min may exceed max.
    float Range(float min, float max);
    // Uniform in [min, max): max is excluded, and Range(n, n) is n. With min > max the
    // result lies in (max, min].
    int Range(int min, int max);
    // True with the given probability.
    bool Chance(float probability) { return Value01() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat RotationUniform();

private:
    RandomState state_;
};

// The generator that game code shares; tests and replays reseed it, and
// core::ResetStatics() puts it back to the default seed.
Random& SharedRandom();

} // namespace core
