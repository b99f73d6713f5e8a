#pragma once
// Placement matrices: translation, rotation and scale (applied scale first) and
// the way back, plus the point and direction transforms the scene uses.
#include "core/Math.h"

namespace core {

struct Placement {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
};

Mat4 TRS(Vec3 position, const Quat& rotation, Vec3 scale);
inline Mat4 TRS(const Placement& p) { return TRS(p.position, p.rotation, p.scale); }
// Splits a matrix built by TRS (no shear). A mirrored matrix gets a negative x scale.
Placement Decompose(const Mat4& m);

// A point moves with translation; a direction only rotates; a vector rotates and scales.
Vec3 TransformPoint(const Mat4& m, Vec3 point);
Vec3 TransformVector(const Mat4& m, Vec3 vector);
Vec3 TransformDirection(const Quat& rotation, Vec3 direction);

Mat4 Inverse(const Mat4& m);

} // namespace core
