/*
 * Plane geometry for closed outlines, whose last point joins the first without being repeated.
 * Positive winding, meaning a positive SignedArea, ties the functions together: Inset and
 * Triangulate both take it for granted, and MakePositive establishes it.
 */
#include "baker/models/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::models {
namespace {

float Cross(core::Vec2 a, core::Vec2 b) { return a.x * b.y - a.y * b.x; }

// Points on an edge count as inside. The triangle must turn positively, which Triangulate checks
// before asking.
bool InTriangle(core::Vec2 p, core::Vec2 a, core::Vec2 b, core::Vec2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

} // namespace

// Sums the cross products of successive points and halves them: a unit square walked from +x
// towards +y gives 1, and the reverse walk -1. An empty outline gives 0.
float SignedArea(const Outline& outline) {
    float sum = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i)
        sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum * 0.5f;
}

Outline MakePositive(Outline outline) {
    // The first point stays put while the rest reverse, so a, b, c, d becomes a, d, c, b and rings
    // built from it keep their starting corner.
    if (SignedArea(outline) < 0.0f && outline.size() > 2) std::reverse(outline.begin() + 1, outline.end());
    return outline;
}

// Returns one point for each point given, degenerate corners included, so the result can be joined
// ring to ring with its source.
Outline Inset(const Outline& outline, float distance) {
    const float kMaxMitre = 2.5f;
    Outline out;
    size_t n = outline.size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        core::Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        core::Vec2 e0 = here - prev, e1 = next - here;
        float l0 = glm::length(e0), l1 = glm::length(e1);
        if (l0 <= 0.0f || l1 <= 0.0f) {
            out.push_back(here);
            continue;
        }
        core::Vec2 n0 = core::Vec2(-e0.y, e0.x) / l0, n1 = core::Vec2(-e1.y, e1.x) / l1;
        core::Vec2 bisector = n0 + n1;
        float len = glm::length(bisector);
        // The outline doubles back on itself here, so the two normals cancel and give no bisector
        // to follow.
        if (len < 1e-6f) {
            out.push_back(here + n0 * distance);
            continue;
        }
        bisector /= len;
        // Moving along the bisector takes more than the distance to shift both edges by it: a
        // right angle needs a factor of 1.414, which brings the corner (0, 0) of a square to (0.1,
        // 0.1) for 0.1. The cap stops sharp corners from shooting far inwards.
        float scale = std::min(1.0f / std::max(glm::dot(bisector, n0), 1e-6f), kMaxMitre);
        out.push_back(here + bisector * distance * scale);
    }
    return out;
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
    std::vector<uint32_t> result;
    std::vector<uint32_t> left(outline.size());
    for (uint32_t i = 0; i < left.size(); ++i)
        left[i] = i;
    // Each pass clips one ear; a pass that finds none (a degenerate remainder) clips
    // the flattest corner anyway so the loop always ends.
    while (left.size() > 3) {
        size_t n = left.size();
        size_t chosen = n;
        for (size_t i = 0; i < n && chosen == n; ++i) {
            core::Vec2 a = outline[left[(i + n - 1) % n]], b = outline[left[i]],
                       c = outline[left[(i + 1) % n]];
            if (Cross(b - a, c - b) <= 0.0f) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                core::Vec2 p = outline[left[j]];
                // A repeated point lying on one of the ear's corners would count as inside and
                // block the ear.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (empty) chosen = i;
        }
        if (chosen == n) {
            float best = -1e30f;
            for (size_t i = 0; i < n; ++i) {
                core::Vec2 a = outline[left[(i + n - 1) % n]], b = outline[left[i]],
                           c = outline[left[(i + 1) % n]];
                float turn = Cross(b - a, c - b);
                if (turn > best) best = turn, chosen = i;
            }
        }
        uint32_t a = left[(chosen + n - 1) % n], b = left[chosen], c = left[(chosen + 1) % n];
        // A corner clipped for want of an ear may be flat or turn inwards; it is dropped without a
        // triangle, so the result can hold fewer than n - 2.
        if (Cross(outline[b] - outline[a], outline[c] - outline[b]) > 0.0f)
            result.insert(result.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    if (left.size() == 3 &&
        Cross(outline[left[1]] - outline[left[0]], outline[left[2]] - outline[left[1]]) > 0.0f)
        result.insert(result.end(), {left[0], left[1], left[2]});
    return result;
}

Outline Superellipse(core::Vec2 size, float exponent, int segments) {
    Outline out;
    out.reserve(static_cast<size_t>(segments));
    // An exponent of 2 gives a power of 1, a plain ellipse. With 4 the power is 0.5, and the point
    // at 45 degrees moves out from 0.707 to 0.841 of the half size, towards a box.
    float power = 2.0f / std::max(exponent, 0.1f);
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        float c = std::cos(t), s = std::sin(t);
        // The power is taken of the absolute value and the sign put back, since a negative base
        // with a fractional power has no real result.
        float u = std::copysign(std::pow(std::abs(c), power), c);
        float v = std::copysign(std::pow(std::abs(s), power), s);
        out.push_back({u * size.x * 0.5f, v * size.y * 0.5f});
    }
    return out;
}

} // namespace bake::models
