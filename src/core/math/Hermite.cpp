/*
 * Evaluates cubic segments between keys and picks the segment for a given time. EvaluateClamped
 * handles the ends itself and leaves interior times to HermiteBetween.
 */
#include "core/math/Hermite.h"

#include <cmath>

namespace core {

float HermiteStep(float t1, float t2, float s) {
    float s2 = s * s;
    float s3 = s2 * s;
    return (3.0f * s2 - 2.0f * s3) + t1 * (s3 - 2.0f * s2 + s) + t2 * (s3 - s2);
}

float HermiteBetween(const CurveKey& k0, const CurveKey& k1, float time) {
    // This comes before the arithmetic, where infinity times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float d = k1.time - k0.time;
    if (d == 0.0f) return k1.value;
    // With d known to be non-zero, s runs from 0 at k0 to 1 at k1.
    float s = (time - k0.time) / d;
    float s2 = s * s;
    float s3 = s2 * s;
    return k0.value * (2.0f * s3 - 3.0f * s2 + 1.0f) + k0.outTangent * d * (s3 - 2.0f * s2 + s) +
           k1.value * (3.0f * s2 - 2.0f * s3) + k1.inTangent * d * (s3 - s2);
}

float EvaluateClamped(std::span<const CurveKey> keys, float time) {
    if (keys.empty()) return 0.0f;
    // The negated comparison also sends a NaN time to the first key's value.
    if (keys.size() == 1 || !(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Short lists: a linear walk beats a binary search and allocates nothing.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) return HermiteBetween(keys[i - 1], keys[i], time);
    }
    return keys.back().value;
}

} // namespace core
