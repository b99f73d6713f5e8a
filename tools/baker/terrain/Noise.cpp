/*
 * Computes noise without tables: a hash of the seed and a lattice corner gives that corner's
 * gradient, and Sample blends the four corners around a point. Both octave sums ask Fit for each
 * octave's scale and period before sampling. The seed is the only state and never changes, so a
 * value depends on neither the order nor the number of calls.
 */
#include "baker/terrain/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::terrain {
namespace {

// Each step can be undone, so different inputs never collide in the full 64 bits.
uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

// Runs from 0 to 1 with slope and curvature zero at both ends, so neighbouring cells join without
// a crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The % operator keeps the sign: for period 4, -1 gives -1 and is moved to 3.
int Wrap(int value, int period) {
    if (period <= 0) return value;
    int r = value % period;
    return r < 0 ? r + period : r;
}

// The lattice scale and period (in cells) of one octave, fitted to the repeat length.
void Fit(const Noise::Octaves& o, int octave, float& scale, int& period) {
    scale = o.scale / static_cast<float>(1 << octave);
    period = 0;
    if (o.periodLength > 0.0f) {
        // Rounds to whole cells before doubling, so every octave fits the length. A length of 1000
        // with scale 300 gives 3 cells, then 6, 12 and so on; a scale longer than the length still
        // gets one cell.
        int cells = std::max(1, static_cast<int>(std::lround(o.periodLength / o.scale))) << octave;
        scale = o.periodLength / static_cast<float>(cells);
        period = cells;
    }
}

} // namespace

Noise::Noise(uint64_t seed)
    : seed_(Mix(seed + 0x9E3779B97F4A7C15ull)) {}

// The casts through 32 bits stop a negative coordinate from filling the upper half with sign bits.
core::Vec2 Noise::Gradient(int x, int z) const {
    uint64_t h = Mix(seed_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x8CB92BA72F3D8DD7ull) ^
                     (static_cast<uint64_t>(static_cast<uint32_t>(z)) * 0xD6E8FEB86659FD93ull));
    float angle =
        static_cast<float>(h >> 40) / static_cast<float>(1 << 24) * 2.0f * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

float Noise::Sample(core::Vec2 p, int periodZ) const {
    // Floor, not truncation, keeps the fractions in [0, 1) below zero: -0.25 lies in cell -1 at
    // 0.75.
    float fx = std::floor(p.x), fz = std::floor(p.y);
    int x0 = static_cast<int>(fx), z0 = static_cast<int>(fz);
    float tx = p.x - fx, tz = p.y - fz;
    auto corner = [&](int dx, int dz) {
        // Only the hashed row wraps; the offsets stay relative to the real cell.
        core::Vec2 g = Gradient(x0 + dx, Wrap(z0 + dz, periodZ));
        return g.x * (tx - static_cast<float>(dx)) + g.y * (tz - static_cast<float>(dz));
    };
    float u = Fade(tx), v = Fade(tz);
    float a = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
    float b = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
    // Gradient noise peaks near 0.7; stretch it to about [-1, 1].
    return (a + (b - a) * v) * 1.41f;
}

float Noise::Fbm(core::Vec2 p, const Octaves& o) const {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int i = 0; i < o.octaves; ++i) {
        float scale;
        int period;
        Fit(o, i, scale, period);
        // Each octave is shifted so that their lattices do not line up.
        sum += amplitude * Sample(p / scale + core::Vec2(17.3f * static_cast<float>(i), 0.0f), period);
        // Dividing by the summed amplitudes keeps the range the same for any number of octaves.
        total += amplitude;
        amplitude *= o.gain;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

float Noise::Ridged(core::Vec2 p, const Octaves& o) const {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f, weight = 1.0f;
    for (int i = 0; i < o.octaves; ++i) {
        float scale;
        int period;
        Fit(o, i, scale, period);
        // Zero crossings become crests: a sample of 0 gives 1, and after squaring, 0.5 gives only
        // 0.25.
        float n =
            1.0f - std::abs(Sample(p / scale + core::Vec2(31.7f * static_cast<float>(i), 0.0f), period));
        n *= n;
        // Finer ridges grow where the coarse ones are high, as erosion leaves them.
        n *= weight;
        // A ridge value of 0.5 or more lets the next octave through whole, while 0.1 lets through
        // a fifth.
        weight = std::clamp(n * 2.0f, 0.0f, 1.0f);
        sum += amplitude * n;
        total += amplitude;
        amplitude *= o.gain;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

} // namespace bake::terrain
