#pragma once
// Cubic Hermite interpolation between keys whose tangents are slopes per unit of
// time, and the clamped evaluation of a sorted key list that curves and splines share.
#include <span>

namespace core {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

// The unit step from 0 to 1 at normalised time s, with start slope t1 and end slope t2.
float HermiteStep(float t1, float t2, float s);
// The value between k0 and k1 at `time`, using k0's out-tangent and k1's in-tangent
// scaled by the segment's duration. Keys at the same time give k1's value; an infinite
// tangent holds k0's value (a stepped segment).
float HermiteBetween(const CurveKey& k0, const CurveKey& k1, float time);
// Keys sorted by time; constant before the first and after the last key, 0 without keys.
// At a key's own time the segment ending there is used.
float EvaluateClamped(std::span<const CurveKey> keys, float time);

} // namespace core
