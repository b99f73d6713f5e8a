/*
 * Computes lengths, directions, steps, angles and projections of vectors, with a guard before each
 * division by a length so that a zero vector gives a defined result. Templates hold the bodies
 * shared by the two- and three-component overloads. The signed angles build on Angle, and
 * ProjectOnPlane on Project.
 */
#include "core/math/Vector.h"

#include "core/math/Scalar.h"

#include <algorithm>

namespace core {
namespace {

template <class V>
V NormalizedOf(V v) {
    float length = Magnitude(v);
    return length > kEpsilonLength ? v / length : V(0.0f);
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDistance) {
    V delta = target - current;
    float length = Magnitude(delta);
    // The zero test matters when maxDistance is negative: equal points would otherwise go on to
    // divide by zero.
    if (length <= maxDistance || length == 0.0f) return target;
    return current + delta / length * maxDistance;
}

template <class V>
V ClampMagnitudeOf(V v, float maxLength) {
    float sqr = SqrMagnitude(v);
    // Comparing squares spares the root for short vectors, and whatever gets past has sqr above
    // zero, so the division is defined.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

template <class V>
float AngleOf(V from, V to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

} // namespace

float Magnitude(Vec2 v) { return std::sqrt(SqrMagnitude(v)); }
float Magnitude(Vec3 v) { return std::sqrt(SqrMagnitude(v)); }
Vec2 Normalized(Vec2 v) { return NormalizedOf(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOf(v); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return MoveTowardsOf(current, target, maxDistance);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return MoveTowardsOf(current, target, maxDistance);
}
Vec2 ClampMagnitude(Vec2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vec3 ClampMagnitude(Vec3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
float Angle(Vec2 from, Vec2 to) { return AngleOf(from, to); }
float Angle(Vec3 from, Vec3 to) { return AngleOf(from, to); }

float SignedAngle(Vec2 from, Vec2 to) {
    float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Sign(cross);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float side = glm::dot(axis, glm::cross(from, to));
    return Angle(from, to) * Sign(side);
}

Vec3 Project(Vec3 v, Vec3 onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < kEpsilonLength * kEpsilonLength) return Vec3(0.0f);
    // Dividing by the squared length lets onNormal be longer or shorter than 1: (3,4,0) onto
    // (2,0,0) scales by 6 / 4 = 1.5 and gives (3,0,0).
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
// The normal must have unit length, as nothing here divides by it: (1,-1,0) off (0,1,0) gives
// (1,1,0).
Vec3 Reflect(Vec3 direction, Vec3 normal) { return direction - 2.0f * glm::dot(direction, normal) * normal; }
Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - 2.0f * glm::dot(direction, normal) * normal; }

} // namespace core
