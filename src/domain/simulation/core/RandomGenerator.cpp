/*
 * Draws numbers from one Mersenne Twister, so a seed and the same order of calls give the same
 * sequence. PushSeed sets the current generator aside and PopSeed brings it back where it stopped;
 * the two must be paired.
 */
#include "domain/simulation/core/RandomGenerator.h"

#include "domain/simulation/core/TickSource.h"

#include <cmath>
#include <stdexcept>

namespace Tarvok::Battle::Core {

RandomGenerator::RandomGenerator()
    : RandomGenerator(TickCount()) {}

RandomGenerator::RandomGenerator(int32_t startSeed)
    : startSeed_(startSeed)
    , _currentRandom(static_cast<uint32_t>(startSeed)) {
    _generatorStack.reserve(10);
}

// Built from the raw 32-bit draws so that the sequence is the same on every platform.
double RandomGenerator::doubleValue() { return static_cast<double>(_currentRandom()) / 4294967296.0; }

// Dropping the lowest bit keeps the result non-negative.
int32_t RandomGenerator::GetInt() { return static_cast<int32_t>(_currentRandom() >> 1); }

// The result lies in 0 to maxInt - 1: a draw of 0.5 with maxInt 6 gives 3. A limit of zero or less
// uses up no draw.
int32_t RandomGenerator::GetInt(int32_t maxInt) {
    if (maxInt <= 0) return 0;
    return static_cast<int32_t>(doubleValue() * maxInt);
}

void RandomGenerator::PushSeed() {
    // Drawn before the generator is saved, so the outer sequence moves on by one.
    const int32_t seed = GetInt();
    PushSeed(seed);
}

void RandomGenerator::PushSeed(int32_t seed) {
    _generatorStack.push_back(_currentRandom);
    _currentRandom = std::mt19937(static_cast<uint32_t>(seed));
}

void RandomGenerator::PopSeed() {
    if (_generatorStack.empty()) throw std::logic_error("RandomGenerator.PopSeed: stack empty");
    _currentRandom = _generatorStack.back();
    _generatorStack.pop_back();
}

core::Vec2 RandomGenerator::GetPointOnDisk() {
    const double r1 = doubleValue();
    const double r2 = doubleValue();
    const double r3 = doubleValue();
    const double angle = r1 * 6.28;
    // Taking the larger of two draws favours the rim just enough to cover the disk evenly.
    const double radius = r2 > r3 ? r2 : r3;
    return core::Vec2(static_cast<float>(radius * std::cos(angle)),
                      static_cast<float>(radius * std::sin(angle)));
}

} // namespace Tarvok::Battle::Core
