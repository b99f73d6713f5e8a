#pragma once
// Vector helpers: a near-zero vector normalises to zero rather than to NaN,
// interpolation clamps unless it says otherwise, angles are in degrees.
#include "core/Math.h"

namespace core {

inline constexpr Vec3 kVecForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kVecBack{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 kVecUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kVecDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kVecRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVecLeft{-1.0f, 0.0f, 0.0f};

float Magnitude(Vec2 v);
float Magnitude(Vec3 v);
inline float SqrMagnitude(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SqrMagnitude(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Distance(Vec2 a, Vec2 b) { return Magnitude(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Magnitude(b - a); }

// Unit vector, or zero when the length is below kEpsilonLength.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 ClampMagnitude(Vec2 v, float maxLength);
Vec3 ClampMagnitude(Vec3 v, float maxLength);

// The unsigned angle between two directions in degrees, 0 when either is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
// Counter-clockwise positive in the x/y plane.
float SignedAngle(Vec2 from, Vec2 to);
// Sign taken from which side of `axis` the turn lies.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 Project(Vec3 v, Vec3 onNormal);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
Vec3 Reflect(Vec3 direction, Vec3 normal);
Vec2 Reflect(Vec2 direction, Vec2 normal);
// The perpendicular turned a quarter counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

} // namespace core
