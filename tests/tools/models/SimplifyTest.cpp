/*
 * Simplifies a finely refined, occlusion-baked surface and checks that it loses most of its
 * triangles while keeping its shape and look. The fixture is shaded, refined and then baked, and
 * an untouched copy serves as the yardstick. Topology and volume are compared as a whole; after
 * that the old vertices are looked up on the new triangles, where blended normal, colour and
 * ambient must agree within the limits.
 */
#include "baker/models/Simplify.h"
#include "baker/models/AmbientOcclusion.h"
#include "baker/models/Lathe.h"
#include "baker/models/Primitives.h"
#include "baker/models/Refine.h"
#include "tools/models/MeshCheck.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace bake::models;

Shape Moved(Shape shape, core::Vec3 by) {
    for (auto& p : shape.positions)
        p += by;
    return shape;
}

// A faceted box with a smooth dome sunk into its top: flat faces, hard edges, a
// curved surface and a dark ring where the two meet.
Surface Fixture(float detail) {
    Surface s = Shade(BuildBox({{3, 1, 2}, 0.1f}), {0.0f, core::Vec3(0.4f, 0.5f, 0.3f)});
    LatheSpec dome;
    dome.axis = 'y';
    dome.segments = 12;
    // Raised by 0.5 below, the dome spans y = 0.3 to 1.4, so its flat base ends up lower than the
    // joint and does not merely rest on it.
    dome.profile = {{0, 0.9f}, {0.5f, 0.7f}, {0.7f, 0.3f}, {0.7f, -0.2f}, {0, -0.2f}};
    s.Append(Shade(Moved(BuildLathe(dome), {0.5f, 0.5f, 0}), {60.0f, core::Vec3(0.8f, 0.2f, 0.1f)}));
    // Occlusion is kept per vertex, so refining has to come first: the added vertices are what can
    // record the dark ring.
    Refine(s, detail);
    OcclusionSettings occlusion;
    occlusion.distance = 0.9f;
    BakeOcclusion(s, occlusion);
    return s;
}

// Serves both as the values wanted at a refined vertex and as those blended from a simplified
// triangle.
struct Look {
    core::Vec3 normal, color;
    float ambient;
};

// What the simplified surface shows at a point, on a triangle facing `facing`.
std::optional<Look> LookAt(const Surface& s, core::Vec3 at, core::Vec3 facing, const Look& want) {
    // Stays empty when no triangle covers the point. Several may, along shared edges or where
    // surfaces meet, and the one closest to the wanted look is returned.
    std::optional<Look> best;
    float bestMiss = 1e9f;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const uint32_t v[3] = {s.indices[i], s.indices[i + 1], s.indices[i + 2]};
        const core::Vec3 a = s.positions[v[0]], e0 = s.positions[v[1]] - a, e1 = s.positions[v[2]] - a;
        const core::Vec3 n = glm::normalize(glm::cross(e0, e1));
        // Only triangles in the same plane count: the normals must agree to within about 0.8
        // degrees and the point must lie within 1e-4 of the plane.
        if (glm::dot(n, facing) < 0.9999f || std::abs(glm::dot(n, at - a)) > 1e-4f) continue;
        const core::Vec3 e2 = at - a;
        const float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
        const float den = d00 * d11 - d01 * d01;
        // Solves e2 = w1 * e0 + w2 * e1 for the point's weights. With unit edges at right angles
        // and e2 = 0.25 e0 + 0.5 e1, den is 1 and the weights come to 0.25, 0.25 and 0.5.
        const float w1 = (d11 * glm::dot(e2, e0) - d01 * glm::dot(e2, e1)) / den;
        const float w2 = (d00 * glm::dot(e2, e1) - d01 * glm::dot(e2, e0)) / den;
        const float w[3] = {1.0f - w1 - w2, w1, w2};
        // The small slack keeps points lying on an edge or corner from being lost to rounding.
        if (w[0] < -1e-3f || w[1] < -1e-3f || w[2] < -1e-3f) continue;
        Look look{core::Vec3(0), core::Vec3(0), 0.0f};
        for (int k = 0; k < 3; ++k) {
            look.normal += s.normals[v[k]] * w[k];
            look.color += s.colors[v[k]] * w[k];
            look.ambient += s.ambient[v[k]] * w[k];
        }
        look.normal = glm::normalize(look.normal);
        // This sum only ranks the candidates; the test applies the separate limits to the winner.
        const float miss = std::abs(look.ambient - want.ambient) + glm::length(look.color - want.color) +
                           (1.0f - glm::dot(look.normal, want.normal));
        if (miss < bestMiss) {
            bestMiss = miss;
            best = look;
        }
    }
    return best;
}

TEST(Simplify, TakesBackRefinementWithoutChangingShapeOrLook) {
    const Surface refined = Fixture(0.12f);
    Surface simple = refined;
    const SimplifyLimits limits;
    Simplify(simple, limits);
    EXPECT_LT(simple.TriangleCount() * 3, refined.TriangleCount())
        << simple.TriangleCount() << " of " << refined.TriangleCount();

    // Closed as before: no crack or T-junction along the hard edges.
    auto topology = [](const Surface& s) {
        // Inspect welds by position, so split vertices along hard edges still join. A T-junction
        // shows up as open edges, because one long edge is no twin for two short ones.
        Shape shape;
        shape.positions = s.positions;
        shape.indices = s.indices;
        return tests::Inspect(shape);
    };
    const tests::Topology before = topology(refined), after = topology(simple);
    EXPECT_EQ(after.openEdges, before.openEdges);
    EXPECT_EQ(after.repeatedEdges, before.repeatedEdges);
    EXPECT_NEAR(after.volume, before.volume, 1e-3f * before.volume);
    EXPECT_EQ(tests::BackwardTriangles(simple), 0);

    // Every refined vertex shows within the limits on the triangle now covering it.
    std::vector<std::vector<core::Vec3>> planes(refined.VertexCount());
    // Collects the face normals around each vertex. A vertex on the smooth dome touches several
    // planes, and the simplified surface has to cover it on each of them.
    for (size_t i = 0; i + 2 < refined.indices.size(); i += 3) {
        const core::Vec3 a = refined.positions[refined.indices[i]],
                         b = refined.positions[refined.indices[i + 1]],
                         c = refined.positions[refined.indices[i + 2]];
        const core::Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        for (int k = 0; k < 3; ++k)
            planes[refined.indices[i + k]].push_back(n);
    }
    int checked = 0, dark = 0;
    for (size_t v = 0; v < refined.VertexCount(); ++v) {
        const Look want{refined.normals[v], refined.colors[v], refined.ambient[v]};
        dark += want.ambient < 0.8f;
        for (core::Vec3 facing : planes[v]) {
            const std::optional<Look> look = LookAt(simple, refined.positions[v], facing, want);
            // Must be fatal, as the lines below dereference the result.
            ASSERT_TRUE(look) << "vertex " << v << " is no longer covered";
            EXPECT_NEAR(look->ambient, want.ambient, limits.occlusion + 1e-4f) << "vertex " << v;
            EXPECT_NEAR(glm::length(look->color - want.color), 0.0f, 2.0f * limits.color) << "vertex " << v;
            EXPECT_GT(glm::dot(look->normal, want.normal), 0.999f) << "vertex " << v;
            ++checked;
        }
    }
    // Guards against a pass in which hardly anything was compared. It counts pairs of vertex and
    // plane, not vertices.
    EXPECT_GT(checked, 1000);
    // The fixture does have a shadowed joint to keep.
    EXPECT_GT(dark, 20);
}

} // namespace
