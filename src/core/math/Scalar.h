#pragma once
// Scalar helpers in the game's conventions: angles in degrees, clamped
// interpolation by default, Sign(0) = +1, angle helpers along the shortest arc.
#include <cmath>

namespace core {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
// Below this length a vector or quaternion counts as zero.
inline constexpr float kEpsilonLength = 1e-5f;

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// +1 for zero and positive values, so a direction never collapses to nothing.
inline float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);
// Hermite ease from `from` to `to` with t clamped to [0, 1].
float SmoothStep(float from, float to, float t);

// Wraps t into [0, length), also for negative t.
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);

// The signed shortest turn from current to target, in (-180, 180].
float DeltaAngle(float currentDegrees, float targetDegrees);
// Lerp between angles along the shortest arc, t clamped.
float LerpAngle(float aDegrees, float bDegrees, float t);
// Steps current towards target by at most maxDelta, never overshooting.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDeltaDegrees);

// Equal within a tolerance relative to the larger magnitude, with a small floor.
bool Approximately(float a, float b);

} // namespace core
