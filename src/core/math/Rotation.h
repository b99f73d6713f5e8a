#pragma once
// Rotations in the game's conventions. Euler angles are degrees applied z, then
// x, then y, so +x pitches the nose down and +y turns +z towards +x. A product
// a * b applies b first. The all-zero quaternion, which data and zeroed records
// produce, means no rotation wherever a rotation is read.
#include "core/Math.h"

namespace core {

inline constexpr Quat kQuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Builds from components in x, y, z, w order (the order of saved data).
inline Quat QuatFromXyzw(float x, float y, float z, float w) { return Quat(w, x, y, z); }
inline Vec4 QuatToXyzw(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

// Unit quaternion; zero (or near zero) gives the identity.
Quat Normalized(const Quat& q);
bool IsZero(const Quat& q);

Quat Euler(float xDegrees, float yDegrees, float zDegrees);
Quat Euler(Vec3 degrees);
// Euler angles that rebuild q, each in [0, 360).
Vec3 ToEuler(const Quat& q);

// Turns +z to `forward` and +y as close to `up` as it can; a zero forward gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));
// A turn of `degrees` about `axis` (clockwise looking down the axis); a zero axis gives the identity.
Quat AngleAxis(float degrees, Vec3 axis);
// Writes the turn of q as an angle in [0, 360] degrees about a unit axis.
void ToAngleAxis(const Quat& q, float& degrees, Vec3& axis);
// The shortest turn taking direction `from` to direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

// Normalised linear blend along the shorter arc; Lerp clamps t to [0, 1].
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
// Spherical blend along the shorter arc; Slerp clamps t to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
// Turns from towards to by at most maxDegrees.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// The angle between two rotations in degrees, [0, 180].
float Angle(const Quat& a, const Quat& b);
Quat Inverse(const Quat& q);
// Applies q to v; an all-zero q leaves v as it is.
Vec3 Rotate(const Quat& q, Vec3 v);

} // namespace core
