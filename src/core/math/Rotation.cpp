/*
 * Builds, blends, compares and applies quaternion rotations. Most functions normalise their inputs
 * first, which turns a zero quaternion into the identity and lets the formulas assume unit length.
 * Directions get the same treatment, but a zero vector stays zero and is tested for. A quaternion
 * and its negation are the same rotation, so the blends and Angle must allow for either sign.
 */
#include "core/math/Rotation.h"

#include "core/math/Scalar.h"
#include "core/math/Vector.h"

#include <glm/gtc/matrix_transform.hpp>

namespace core {
namespace {

// A quaternion stores half the angle, and the axis must already be unit length. A turn of 90
// degrees about y gives w and y of about 0.707.
Quat AxisTurn(float radians, Vec3 unitAxis) {
    float half = radians * 0.5f;
    float s = std::sin(half);
    return Quat(std::cos(half), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Snaps values that round to a full turn back to 0, so results stay in [0, 360).
float WrapDegrees(float degrees) {
    float wrapped = Repeat(degrees, 360.0f);
    return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
}

Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    Mat3 basis(right, up, forward);
    return Normalized(glm::quat_cast(basis));
}

} // namespace

// Comparing squared lengths avoids a square root, so the limit is squared too.
bool IsZero(const Quat& q) { return Dot(q, q) < kEpsilonLength * kEpsilonLength; }

Quat Normalized(const Quat& q) {
    float sqr = Dot(q, q);
    if (sqr < kEpsilonLength * kEpsilonLength) return kQuatIdentity;
    float inverse = 1.0f / std::sqrt(sqr);
    return Quat(q.w * inverse, q.x * inverse, q.y * inverse, q.z * inverse);
}

Quat Euler(float xDegrees, float yDegrees, float zDegrees) {
    Quat qx = AxisTurn(xDegrees * kDegToRad, kVecRight);
    Quat qy = AxisTurn(yDegrees * kDegToRad, kVecUp);
    Quat qz = AxisTurn(zDegrees * kDegToRad, kVecForward);
    return qy * qx * qz;
}

Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vec3 ToEuler(const Quat& q) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] / R[2][2] give y, R[1][0] / R[1][1] give z
    // (row, column). GLM stores columns first, so m[c][r] is row r, column c.
    Mat3 m = glm::mat3_cast(Normalized(q));
    // Rounding can push the element just past 1, where asin would return NaN.
    float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 pairs carry a factor of cos x, which fades to zero near 90 degrees. The limit
    // switches over at about 89.74 degrees, before the ratios turn to noise.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes 0.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = Normalized(forward);
    if (f == Vec3(0.0f)) return kQuatIdentity;
    Vec3 right = Normalized(glm::cross(up, f));
    // A forward parallel to up, or a zero up, leaves no sideways axis, so the shortest turn from
    // +z is used.
    if (right == Vec3(0.0f)) return FromToRotation(kVecForward, f);
    // Up is rebuilt from the other two axes, because the given one need not be square to forward.
    return FromBasis(right, glm::cross(f, right), f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    Vec3 unit = Normalized(axis);
    if (unit == Vec3(0.0f)) return kQuatIdentity;
    return AxisTurn(degrees * kDegToRad, unit);
}

void ToAngleAxis(const Quat& q, float& degrees, Vec3& axis) {
    Quat n = Normalized(q);
    float w = Clamp(n.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(w) * kRadToDeg;
    float s = std::sqrt(1.0f - w * w);
    // Here s is the sine of half the angle. Near zero the axis is undefined, so +x stands in
    // rather than dividing by almost nothing.
    axis = s < 1e-4f ? kVecRight : Vec3(n.x, n.y, n.z) / s;
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = Normalized(from);
    Vec3 b = Normalized(to);
    if (a == Vec3(0.0f) || b == Vec3(0.0f)) return kQuatIdentity;
    float cosine = glm::dot(a, b);
    // Near a half turn both the cross product and 1 + cosine vanish, so the general formula has
    // nothing to normalise.
    if (cosine < -0.99999f) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vec3 axis = glm::cross(kVecRight, a);
        // When `from` lies along x, its cross product with x is zero and y supplies the axis.
        if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(kVecUp, a);
        return AxisTurn(kPi, Normalized(axis));
    }
    Vec3 c = glm::cross(a, b);
    // These components are the half-angle quaternion times a common factor, which normalising
    // removes. At 90 degrees, w = 1 and an axis part of length 1 both become about 0.707.
    return Normalized(Quat(1.0f + cosine, c.x, c.y, c.z));
}

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat from = Normalized(a);
    Quat to = Normalized(b);
    // A negative dot product means the long way round; negating one end keeps its rotation and
    // shortens the path.
    if (Dot(from, to) < 0.0f) to = -to;
    return Normalized(Quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                           from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

Quat Lerp(const Quat& a, const Quat& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat from = Normalized(a);
    Quat to = Normalized(b);
    float cosine = Dot(from, to);
    if (cosine < 0.0f) {
        to = -to;
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero, and a linear blend is almost
    // identical.
    if (cosine > 0.9995f) return LerpUnclamped(from, to, t);
    float angle = std::acos(Clamp(cosine, -1.0f, 1.0f));
    float sine = std::sin(angle);
    float wa = std::sin((1.0f - t) * angle) / sine;
    float wb = std::sin(t * angle) / sine;
    return Normalized(Quat(from.w * wa + to.w * wb, from.x * wa + to.x * wb, from.y * wa + to.y * wb,
                           from.z * wa + to.z * wb));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning here also avoids dividing by a zero angle.
    if (angle <= 0.0f) return Normalized(to);
    // The fraction is the allowed share of the turn: 30 of 90 degrees gives one third. The cap at
    // 1 prevents overshooting.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Quat& a, const Quat& b) {
    float cosine = std::fabs(Dot(Normalized(a), Normalized(b)));
    if (cosine >= 1.0f) return 0.0f;
    return 2.0f * std::acos(cosine) * kRadToDeg;
}

Quat Inverse(const Quat& q) {
    Quat n = Normalized(q);
    // For a unit quaternion, negating the vector part is enough to invert it.
    return Quat(n.w, -n.x, -n.y, -n.z);
}

Vec3 Rotate(const Quat& q, Vec3 v) {
    if (IsZero(q)) return v;
    // q is not normalised here, so it must be unit length for a pure rotation.
    return q * v;
}

} // namespace core
