/*
 * Takes six planes from a view-projection matrix and tests boxes against their signs.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const core::Mat4& m) {
    auto row = [&](int i) { return core::Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const core::Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Clip space keeps -w <= x <= w, so r3 + r0 stands for x + w, positive inside. Only signs are
    // tested, so the planes stay unnormalised.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.Empty()) return true;
    for (const auto& p : planes_) {
        // The corner furthest along the plane's normal decides.
        core::Vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                       p.z >= 0 ? box.max.z : box.min.z);
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
    }
    return true;
}

} // namespace engine
