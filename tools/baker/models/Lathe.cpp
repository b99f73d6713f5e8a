#include "baker/models/Lathe.h"

#include "baker/models/Outline.h"
#include "baker/models/Sweep.h"

#include <algorithm>
#include <numbers>

namespace bake::models {
namespace {

constexpr float kOnAxis = 1e-6f;

// The profile as a closed loop in the (radius, height) plane, turning positively,
// so that revolving it faces every band outwards.
Outline ClosedProfile(const LatheSpec& specifier) {
    Outline loop(specifier.profile.begin(), specifier.profile.end());
    if (!specifier.closed && !loop.empty()) {
        if (loop.back().x > kOnAxis) loop.push_back({0.0f, loop.back().y});
        if (loop.front().x > kOnAxis) loop.insert(loop.begin(), core::Vec2(0.0f, loop.front().y));
    }
    if (SignedArea(loop) < 0.0f) std::reverse(loop.begin(), loop.end());
    return loop;
}

} // namespace

Shape BuildLathe(const LatheSpec& specifier) {
    Shape shape;
    Outline loop = ClosedProfile(specifier);
    int segments = std::max(specifier.segments, 3);
    float phase = specifier.phaseDegrees * std::numbers::pi_v<float> / 180.0f;
    std::vector<Ring> rings;
    for (auto point : loop) {
        Outline circle;
        float radius = point.x <= kOnAxis ? 0.0f : point.x;
        for (int i = 0; i < segments; ++i) {
            float t = phase +
                      2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            circle.push_back({radius * std::cos(t), radius * std::sin(t)});
        }
        rings.push_back(AddRing(shape, circle, {0.0f, 0.0f}, point.y));
    }
    size_t n = rings.size();
    // An open profile runs along the axis between its closing points: no surface there.
    size_t joins = specifier.closed ? n : n - 1;
    for (size_t i = 0; i < joins && n > 1; ++i)
        JoinRings(shape, rings[i], rings[(i + 1) % n]);
    shape.Transform(AxisFrame(specifier.axis));
    return shape;
}

} // namespace bake::models
