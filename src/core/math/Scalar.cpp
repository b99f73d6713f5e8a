/*
 * Provides scalar easing, wrapping and stepping. The angle functions reduce to DeltaAngle, which
 * rests on Repeat, so a change to the wrapping reaches them all.
 */
#include "core/math/Scalar.h"

#include <algorithm>

namespace core {

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor rounds downwards, so negative input wraps upwards: -30 with length 360 gives -30 + 360
    // = 330.
    float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t.
    return wrapped >= length ? 0.0f : Clamp(wrapped, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 5, t = 7 is on the way back: 5 - |7 - 5| = 3.
    return length - std::fabs(t - length);
}

float DeltaAngle(float currentDegrees, float targetDegrees) {
    float delta = Repeat(targetDegrees - currentDegrees, 360.0f);
    // Going from 10 to 350 wraps to 340, which becomes -20, the shorter way.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float aDegrees, float bDegrees, float t) {
    return aDegrees + DeltaAngle(aDegrees, bDegrees) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDeltaDegrees) {
    float delta = DeltaAngle(currentDegrees, targetDegrees);
    // The result is not wrapped: stepping from 350 towards 10 by up to 30 returns 370.
    if (-maxDeltaDegrees < delta && delta < maxDeltaDegrees) return currentDegrees + delta;
    return MoveTowards(currentDegrees, currentDegrees + delta, maxDeltaDegrees);
}

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // Near zero a relative tolerance vanishes, so a few float steps at 1 set the floor.
    constexpr float kFloor = 8.0f * 1.1920929e-7f;
    float scale = std::max(std::fabs(a), std::fabs(b));
    // At magnitude 1000 the tolerance is 0.001; below about 0.95 the floor takes over.
    return std::fabs(b - a) < std::max(kRelative * scale, kFloor);
}

} // namespace core
