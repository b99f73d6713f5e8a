/*
 * Builds placement matrices, takes them apart again and applies them to points and vectors. TRS
 * and Decompose share one layout: scaled axes in the first three columns, position in the fourth.
 */
#include "core/math/Matrix.h"

#include "core/math/Rotation.h"
#include "core/math/Scalar.h"
#include "core/math/Vector.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace core {

Mat4 TRS(Vec3 position, const Quat& rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(Normalized(rotation));
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

Placement Decompose(const Mat4& m) {
    Placement p;
    p.position = Vec3(m[3]);
    Vec3 x(m[0]);
    Vec3 y(m[1]);
    Vec3 z(m[2]);
    p.scale = {Magnitude(x), Magnitude(y), Magnitude(z)};
    // A negative triple product means mirroring, whichever axis caused it. Scale (1, -1, 1) comes
    // back as (-1, 1, 1) with a half turn about z.
    if (glm::dot(glm::cross(x, y), z) < 0.0f) p.scale.x = -p.scale.x;
    auto axis = [](Vec3 v, float length) { return length != 0.0f ? v / length : Vec3(0.0f); };
    Mat3 rotation(axis(x, p.scale.x), axis(y, p.scale.y), axis(z, p.scale.z));
    // A zero scale wipes out its axis column, leaving no full basis to read a rotation from.
    if (p.scale.x == 0.0f || p.scale.y == 0.0f || p.scale.z == 0.0f)
        p.rotation = kQuatIdentity;
    else
        p.rotation = Normalized(glm::quat_cast(rotation));
    return p;
}

Vec3 TransformPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1.0f)); }
Vec3 TransformVector(const Mat4& m, Vec3 vector) { return Vec3(m * Vec4(vector, 0.0f)); }
Vec3 TransformDirection(const Quat& rotation, Vec3 direction) { return Rotate(rotation, direction); }

Mat4 Inverse(const Mat4& m) { return glm::inverse(m); }

} // namespace core
