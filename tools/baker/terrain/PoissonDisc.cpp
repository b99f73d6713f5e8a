/*
 * Grows a set of points outward from one random start: an active point tries to place a neighbour
 * at a random angle and distance, and retires once all its tries fail. A grid holding point
 * indices limits the spacing check to nearby cells. Every choice comes from one seeded generator,
 * so changing the number or order of draws changes the whole layout.
 */
#include "baker/terrain/PoissonDisc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::terrain {

// The state moves by an odd constant, so it visits all 2^64 values before repeating; the mixing
// only shapes the output.
uint64_t Random::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<core::Vec2> PoissonDisc(core::Vec2 min, core::Vec2 max, float spacing, uint64_t seed) {
    const int kTries = 24;
    std::vector<core::Vec2> points;
    // Written as a negation so that a NaN spacing is refused too.
    if (!(spacing > 0.0f) || max.x <= min.x || max.y <= min.y) return points;
    // A background grid of cells small enough to hold one point each.
    float cell = spacing / std::numbers::sqrt2_v<float>;
    int cols = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / cell)));
    int rows = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / cell)));
    // -1 marks an empty cell; other values are indices into points.
    std::vector<int> grid(static_cast<size_t>(cols) * static_cast<size_t>(rows), -1);
    auto cellOf = [&](core::Vec2 p) {
        int cx = std::clamp(static_cast<int>((p.x - min.x) / cell), 0, cols - 1);
        int cy = std::clamp(static_cast<int>((p.y - min.y) / cell), 0, rows - 1);
        return std::pair{cx, cy};
    };
    auto fits = [&](core::Vec2 p) {
        // Tested before cellOf, whose clamp would otherwise put an outside point in a border cell.
        if (p.x < min.x || p.y < min.y || p.x >= max.x || p.y >= max.y) return false;
        auto [cx, cy] = cellOf(p);
        // Two cells each way are enough: a point three cells off is at least two whole cells away,
        // or 1.41 times the spacing.
        for (int y = std::max(cy - 2, 0); y <= std::min(cy + 2, rows - 1); ++y)
            for (int x = std::max(cx - 2, 0); x <= std::min(cx + 2, cols - 1); ++x) {
                int other = grid[static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x)];
                if (other >= 0 && glm::length(points[static_cast<size_t>(other)] - p) < spacing) return false;
            }
        return true;
    };
    auto add = [&](core::Vec2 p) {
        auto [cx, cy] = cellOf(p);
        // Stores the size before the push, which is the index the new point is about to get.
        grid[static_cast<size_t>(cy) * static_cast<size_t>(cols) + static_cast<size_t>(cx)] =
            static_cast<int>(points.size());
        points.push_back(p);
    };
    Random random(seed);
    add({random.Range(min.x, max.x), random.Range(min.y, max.y)});
    std::vector<size_t> active{0};
    while (!active.empty()) {
        size_t pick = static_cast<size_t>(random.Next() % active.size());
        core::Vec2 from = points[active[pick]];
        bool placed = false;
        for (int t = 0; t < kTries && !placed; ++t) {
            float angle = random.Unit() * 2.0f * std::numbers::pi_v<float>;
            // Between one and two spacings: nearer would always be refused, farther would leave
            // gaps.
            float radius = spacing * (1.0f + random.Unit());
            core::Vec2 p = from + radius * core::Vec2(std::cos(angle), std::sin(angle));
            if (fits(p)) {
                active.push_back(points.size());
                add(p);
                placed = true;
            }
        }
        if (!placed) {
            // The last entry fills the hole, which is cheap and harmless because the next pick is
            // random anyway.
            active[pick] = active.back();
            active.pop_back();
        }
    }
    return points;
}

} // namespace bake::terrain
