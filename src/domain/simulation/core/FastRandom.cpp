/*
 * Draws numbers by advancing four 32-bit words a step at a time and mapping the newest word, w,
 * onto the range asked for. Results depend on the seed and on the exact order of calls, because
 * calls differ in how many steps they take. SetByTicks also moves a counter shared by all
 * generators.
 */
#include "domain/simulation/core/FastRandom.h"

#include "core/Statics.h"
#include "domain/simulation/core/TickSource.h"

#include <stdexcept>

namespace Tarvok::Battle::Core {

namespace {
int32_t seedOffset = 0;
core::ResetHook resetOffset([] { seedOffset = 0; });

[[noreturn]] void BoundError(const char* message) {
    throw std::out_of_range(std::string("upperBound: ") + message);
}
} // namespace

int32_t FastRandom::SeedOffset() { return seedOffset; }

void FastRandom::ResetSeedOffset() { seedOffset = 0; }

void FastRandom::SetSeed(int32_t seed) {
    const uint32_t s = static_cast<uint32_t>(seed);
    // Swapping the halves turns seed 1 into x = 65536. The other words restart from nonzero
    // constants, so even seed 0 avoids the all-zero state, which xorshift can never leave.
    x = (s << 16) | (s >> 16);
    y = Y;
    z = Z;
    w = W;
}

void FastRandom::SetByTicks() {
    // Unsigned sums wrap without signed overflow. Two calls at tick 1000, starting with offset 0,
    // seed with 1000 and 1001.
    const uint32_t seed = static_cast<uint32_t>(TickCount()) + static_cast<uint32_t>(seedOffset);
    SetSeed(static_cast<int32_t>(seed));
    seedOffset = static_cast<int32_t>(static_cast<uint32_t>(seedOffset) + 1u);
}

void FastRandom::Step() {
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
}

uint32_t FastRandom::NextUInt() {
    Step();
    return w;
}

int32_t FastRandom::NextInt() {
    Step();
    return static_cast<int32_t>(w & 0x7FFFFFFFu);
}

int32_t FastRandom::Next() {
    for (;;) {
        Step();
        const uint32_t r = w & 0x7FFFFFFFu;
        // The top value is drawn again, so this returns at most 2147483646, while NextInt can
        // return 2147483647.
        if (r != 0x7FFFFFFFu) return static_cast<int32_t>(r);
    }
}

int32_t FastRandom::Next(int32_t upperBound) {
    if (upperBound < 0) BoundError("upperBound must be >=0");
    Step();
    return static_cast<int32_t>(static_cast<double>(w & 0x7FFFFFFFu) * REAL_UNIT_INT * upperBound);
}

int32_t FastRandom::Range(int32_t min, int32_t max) {
    if (max < min) BoundError("upperBound must be >=lowerBound");
    // An empty range takes no step, so the sequence stays where it was.
    if (max == min) return min;
    Step();
    const int32_t range = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    if (range >= 0) {
        return min + static_cast<int32_t>(static_cast<double>(w & 0x7FFFFFFFu) * REAL_UNIT_INT * range);
    }
    // A negative range means the width passed 2147483647, so all 32 bits of w are used. From
    // -2000000000 to 2000000000 the width is 4000000000, and w = 2147483648 gives 0.
    const int64_t wide = static_cast<int64_t>(max) - static_cast<int64_t>(min);
    return static_cast<int32_t>(
        min + static_cast<int64_t>(static_cast<double>(w) * REAL_UNIT_UINT * static_cast<double>(wide)));
}

float FastRandom::Range(float min, float max) {
    if (min > max) BoundError("upperBound must be >=lowerBound");
    Step();
    const float d = max - min;
    return min +
           static_cast<float>(static_cast<double>(w & 0x7FFFFFFFu) * REAL_UNIT_INT * static_cast<double>(d));
}

double FastRandom::NextDouble() {
    Step();
    return static_cast<double>(w & 0x7FFFFFFFu) * REAL_UNIT_INT;
}

float FastRandom::NextFloat() { return static_cast<float>(NextDouble()); }

void FastRandom::NextBytes(std::span<uint8_t> buffer) {
    size_t i = 0;
    while (i + 4 <= buffer.size()) {
        Step();
        for (int b = 0; b < 4; ++b)
            buffer[i++] = static_cast<uint8_t>(w >> (8 * b));
    }
    // The tail takes a full step and drops the spare bytes: 6 bytes use two steps.
    if (i < buffer.size()) {
        Step();
        for (int b = 0; i < buffer.size(); ++b)
            buffer[i++] = static_cast<uint8_t>(w >> (8 * b));
    }
}

} // namespace Tarvok::Battle::Core
