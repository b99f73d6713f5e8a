/*
 * Turns each point into a pair of vertices either side of it, pushed apart at right angles to both
 * the strip's direction and the line to the viewer, and joins neighbouring pairs with two
 * triangles.
 */
#include "engine/render/Ribbon.h"

namespace engine {

void BuildRibbon(std::span<const core::Vec3> points, const RibbonStyle& style, const core::Vec3& viewPosition,
                 MeshData& out, std::span<const float> along) {
    out.positions.clear();
    out.normals.clear();
    out.colors32.clear();
    out.colors.clear();
    out.uv0.clear();
    out.indices.clear();
    out.subMeshes.clear();
    const size_t n = points.size();
    if (n < 2) return;
    core::Vec3 lastSide(1.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        // Runs from the previous point to the next, so corners are averaged; at the ends the
        // missing neighbour is the point itself.
        const core::Vec3 tangent = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        const core::Vec3 toEye = viewPosition - points[i];
        core::Vec3 side = glm::cross(tangent, toEye);
        const float length = glm::length(side);
        // Seen end-on the strip has no side; keep the previous one rather than collapse.
        side = length > 1e-6f ? side / length : lastSide;
        lastSide = side;
        // An along whose length differs from points is ignored; n - 1 is at least 1 here.
        const float t = along.size() == n ? along[i] : static_cast<float>(i) / static_cast<float>(n - 1);
        const float halfWidth = glm::mix(style.startWidth, style.endWidth, t) * 0.5f;
        const Color32 color = ToColor32(glm::mix(style.startColor, style.endColor, t));
        // toEye may be zero in the fallback case, and normalising it would give NaN.
        const core::Vec3 normal = length > 1e-6f ? glm::normalize(toEye) : core::Vec3(0, 0, -1);
        for (float across : {0.0f, 1.0f}) {
            out.positions.push_back(points[i] + side * (across == 0.0f ? -halfWidth : halfWidth));
            out.normals.push_back(normal);
            out.colors32.push_back(color);
            out.uv0.push_back({t, across});
        }
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 gives triangles 2, 3, 5 and 2, 5, 4.
            const auto a = static_cast<uint32_t>(i * 2);
            for (uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2})
                out.indices.push_back(k);
        }
    }
}

} // namespace engine
