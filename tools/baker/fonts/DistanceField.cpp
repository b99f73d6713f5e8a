/*
 * Turns a coverage bitmap into a signed distance field. The bitmap is split at half coverage into
 * inside and outside pixels, and an exact squared distance to each set is computed by a
 * one-dimensional transform run down the columns and then along the rows. The two distances merge
 * into one signed value per fine pixel, which is averaged down to texels. FieldAlpha then maps a
 * texel's distance to a byte.
 */
#include "baker/fonts/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {

namespace {

// Large but finite: with real infinities, the subtraction of two unseeded samples in Transform1D
// would give NaN.
constexpr double kFar = 1e20;

// Squared distance transform of one row or column (lower envelope of parabolas).
void Transform1D(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
    // v keeps the positions of the parabolas on the envelope and z the borders between them, so z
    // needs one more element than f. For f = {0, kFar, kFar} the parabola at 0 wins everywhere and
    // d becomes {0, 1, 4}.
    int n = int(f.size());
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s;
        for (;;) {
            int p = v[size_t(k)];
            s = ((f[size_t(q)] + double(q) * double(q)) - (f[size_t(p)] + double(p) * double(p))) /
                (2.0 * double(q - p));
            // The new parabola overtakes the last one before that one's own stretch begins, so the
            // last is hidden and dropped. The first has nothing beneath it and stays.
            if (s <= z[size_t(k)] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        ++k;
        v[size_t(k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < double(q))
            ++k;
        int p = v[size_t(k)];
        d[size_t(q)] = double(q - p) * double(q - p) + f[size_t(p)];
    }
}

// For each pixel, the squared distance to the nearest pixel where seed is true.
std::vector<double> SquaredDistance(const std::vector<bool>& seed, int w, int h) {
    std::vector<double> grid(size_t(w) * size_t(h));
    for (size_t i = 0; i < grid.size(); ++i)
        grid[i] = seed[i] ? 0.0f : kFar;
    int n = std::max(w, h);
    size_t longest = static_cast<size_t>(n);
    std::vector<double> f(longest), d(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < w; ++x) {
        f.resize(size_t(h));
        d.resize(size_t(h));
        for (int y = 0; y < h; ++y)
            f[size_t(y)] = grid[size_t(y) * size_t(w) + size_t(x)];
        Transform1D(f, d, v, z);
        for (int y = 0; y < h; ++y)
            grid[size_t(y) * size_t(w) + size_t(x)] = d[size_t(y)];
    }
    for (int y = 0; y < h; ++y) {
        f.assign(grid.begin() + y * w, grid.begin() + (y + 1) * w);
        // d must match the row exactly: in a bitmap taller than wide, the leftover length would
        // make the copy below run past the row.
        d.resize(size_t(w));
        Transform1D(f, d, v, z);
        std::copy(d.begin(), d.end(), grid.begin() + y * w);
    }
    return grid;
}

} // namespace

std::vector<float> SignedDistance(const Coverage& fine, int oversample) {
    int w = fine.width, h = fine.height;
    std::vector<bool> inside(size_t(w) * size_t(h)), outside(size_t(w) * size_t(h));
    for (size_t i = 0; i < inside.size(); ++i) {
        inside[i] = fine.values[i] >= 128;
        outside[i] = !inside[i];
    }
    std::vector<double> toInside = SquaredDistance(inside, w, h);
    std::vector<double> toOutside = SquaredDistance(outside, w, h);
    // A fine pixel's signed distance, measured to the boundary between pixels.
    auto signedAt = [&](int x, int y) {
        size_t i = size_t(y) * size_t(w) + size_t(x);
        // Distances run between pixel centres, so half a pixel is taken off to reach the edge: two
        // neighbours across it get 0.5 and -0.5.
        return float(inside[i] ? std::sqrt(toOutside[i]) - 0.5 : 0.5 - std::sqrt(toInside[i]));
    };
    int fw = w / oversample, fh = h / oversample;
    std::vector<float> field(size_t(fw) * size_t(fh));
    int half = oversample / 2;
    for (int y = 0; y < fh; ++y) {
        for (int x = 0; x < fw; ++x) {
            // The texel's centre lies between the middle fine pixels: average those four.
            int cx = x * oversample + half, cy = y * oversample + half;
            float sum =
                signedAt(cx - 1, cy - 1) + signedAt(cx, cy - 1) + signedAt(cx - 1, cy) + signedAt(cx, cy);
            field[size_t(y) * size_t(fw) + size_t(x)] = sum * 0.25f / float(oversample);
        }
    }
    return field;
}

uint8_t FieldAlpha(float distance, float spread) {
    // With spread 8, distance 4 gives 0.75 and byte 191, and the edge gives 128. Anything beyond
    // the spread is clamped, including the huge distances of an empty bitmap.
    float a = 0.5f + 0.5f * distance / spread;
    return uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
}

} // namespace bake
