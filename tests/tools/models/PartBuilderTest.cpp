/*
 * Builds a table of lofts, lathes, extrusions and primitives and checks that they are closed and
 * face outwards, both as built and after mirroring. Shapes carry positions and indices; Shade
 * turns them into surfaces with normals, splitting vertices according to an angle, and the mesh
 * checks examine both forms. Two further tests pin the vertex counts that shading gives and the
 * way measured occlusion differs between an inner corner and an outer tip.
 */
#include "baker/models/AmbientOcclusion.h"
#include "baker/models/Extrude.h"
#include "baker/models/Lathe.h"
#include "baker/models/Loft.h"
#include "baker/models/Primitives.h"
#include "tools/models/MeshCheck.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace bake::models;

struct Case {
    const char* name;
    std::function<Shape()> build;
};

// Both table-driven tests walk this list, so a new entry is checked plain and mirrored. The
// builders run on demand and return a fresh shape, which lets a test change its copy freely.
std::vector<Case> Cases() {
    return {
        {"loft fuselage closing to a nose",
         [] {
             // The last section has size zero, so that end closes to a point, while the first end
             // is wide and needs a cap to pass the open-edge check.
             LoftSpec s;
             s.sections = {{-2, {0.6f, 0.4f}, {0, 0}, 2},
                           {0, {1, 0.8f}, {0, 0.1f}, 3},
                           {1.5f, {0.7f, 0.5f}},
                           {2.5f, {0, 0}, {0, -0.1f}}};
             return BuildLoft(s);
         }},
        {"loft of outlines along x",
         [] {
             // The diamond's four points have to match the segment count of 4.
             LoftSpec s;
             s.axis = 'x';
             s.segments = 4;
             Outline diamond = {{1, 0}, {0, 0.1f}, {-1, 0}, {0, -0.1f}};
             s.sections = {{0, {2, 1}, {0, 0}, 2, diamond}, {3, {1, 0.5f}, {-1, 0}, 2, diamond}};
             return BuildLoft(s);
         }},
        {"lathe with ends off the axis",
         [] {
             LatheSpec s;
             s.profile = {{0.5f, 0}, {0.6f, 1}, {0.3f, 2}};
             return BuildLathe(s);
         }},
        {"lathe given backwards about y",
         [] {
             // The profile runs from 2 down to 0 along the axis, against the direction of the case
             // above, and must still face outwards. Both ends have radius 0.
             LatheSpec s;
             s.axis = 'y';
             s.segments = 7;
             s.profile = {{0, 2}, {0.4f, 1.5f}, {0.5f, 0}, {0, 0}};
             return BuildLathe(s);
         }},
        {"lathe of a closed loop (a tube)",
         [] {
             // Closing the profile joins its last point to the first, giving a wall between radii
             // 0.5 and 0.6 with no caps.
             LatheSpec s;
             s.closed = true;
             s.profile = {{0.5f, 0}, {0.6f, 0}, {0.6f, 1}, {0.5f, 1}};
             return BuildLathe(s);
         }},
        {"concave extrusion with a bevel",
         [] {
             ExtrudeSpec s;
             s.outline = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
             s.depth = 0.5f;
             s.bevel = 0.1f;
             return BuildExtrude(s);
         }},
        {"tapered fin given clockwise, side view",
         [] {
             ExtrudeSpec s;
             s.axis = 'x';
             s.outline = {{0, 0}, {-1, 1.5f}, {-1.6f, 1.5f}, {-1.5f, 0}};
             s.depth = 0.1f;
             s.taper = 0.8f;
             return BuildExtrude(s);
         }},
        {"bevelled box",
         [] {
             return BuildBox({{2, 1, 3}, 0.1f});
         }},
        {"plain box",
         [] {
             return BuildBox({{2, 1, 3}, 0.0f});
         }},
        {"bevelled cone frustum",
         [] {
             return BuildCylinder({0.5f, 0.2f, 1.0f, 10, 'z', 0.05f});
         }},
    };
}

TEST(PartBuilders, MakeClosedOutwardFacingSurfaces) {
    for (const auto& c : Cases()) {
        Shape shape = c.build();
        auto t = tests::Inspect(shape);
        EXPECT_EQ(t.openEdges, 0) << c.name;
        EXPECT_EQ(t.repeatedEdges, 0) << c.name;
        // The edge checks alone would pass a shape turned wholly inside out, as its edges still
        // pair up. Only the sign of the volume tells the two apart.
        EXPECT_GT(t.volume, 0.0f) << c.name;
        for (float angle : {0.0f, 40.0f, 180.0f}) {
            Surface s = Shade(shape, {angle});
            EXPECT_EQ(tests::BackwardTriangles(s), 0) << c.name << " shaded at " << angle;
        }
    }
}

TEST(PartBuilders, MirroringKeepsFacesOutward) {
    for (const auto& c : Cases()) {
        Shape shape = c.build();
        // A symmetric shape centred on x = 0 would coincide with its own mirror image, and welding
        // by position would then report repeated edges. Shifting it by 3 keeps the halves apart.
        shape.Transform(glm::translate(core::Mat4(1.0f), core::Vec3(3, 0, 0)));
        float volume = tests::Inspect(shape).volume;
        shape.AddMirrorX();
        auto t = tests::Inspect(shape);
        EXPECT_EQ(t.openEdges, 0) << c.name;
        // Reflection reverses winding, so a copy whose triangles were not flipped would contribute
        // minus the volume and the sum would be near 0 instead of double.
        EXPECT_NEAR(t.volume, 2.0f * volume, std::abs(volume) * 1e-3f) << c.name;
        EXPECT_EQ(tests::BackwardTriangles(Shade(shape, {30.0f})), 0) << c.name;
    }
}

TEST(PartBuilders, SmoothingFollowsTheHardAngle) {
    LatheSpec s;
    s.segments = 16;
    s.profile = {{0.5f, 0}, {0.5f, 2}};
    Shape cylinder = BuildLathe(s);
    // Faceted: every face its own vertices; smooth below 90 degrees: the sides share
    // normals round the ring, the caps keep their rims hard.
    EXPECT_EQ(Shade(cylinder, {0.0f}).VertexCount(), 16u * 4 + 2 * 17);
    // Neighbouring sides meet at 360 / 16 = 22.5 degrees, inside the limit of 60, but the caps
    // meet them at 90. That gives 32 + 34 = 66 vertices, against 64 + 34 = 98 when faceted.
    EXPECT_EQ(Shade(cylinder, {60.0f}).VertexCount(), 16u * 2 + 2 * 17);
}

TEST(AmbientOcclusion, DarkensAConcaveCornerMoreThanAConvexTip) {
    // An L-shaped beam, lofted so that it has vertices halfway along.
    Outline ell = {{0, 0}, {3, 0}, {3, 0.5f}, {0.5f, 0.5f}, {0.5f, 3}, {0, 3}};
    LoftSpec s;
    s.segments = 6;
    // The middle section at 0 supplies the vertices that are sampled below, away from both end
    // caps.
    s.sections = {{-2, {1, 1}, {0, 0}, 2, ell}, {0, {1, 1}, {0, 0}, 2, ell}, {2, {1, 1}, {0, 0}, 2, ell}};
    Surface surface = Shade(BuildLoft(s), {0.0f});
    OcclusionSettings settings;
    settings.distance = 2.0f;
    auto open = MeasureOcclusion(surface, settings);
    // Faceted shading leaves several vertices at one position, one set per face, so their values
    // are averaged. If none matched, 0 / 0 would give NaN and the comparisons below would fail.
    auto mean = [&](core::Vec2 xy) {
        float sum = 0;
        int count = 0;
        for (size_t v = 0; v < surface.VertexCount(); ++v) {
            if (glm::length(surface.positions[v] - core::Vec3(xy, 0.0f)) > 1e-4f) continue;
            sum += open[v];
            ++count;
        }
        return sum / static_cast<float>(count);
    };
    float corner = mean({0.5f, 0.5f}), tip = mean({3.0f, 0.5f});
    EXPECT_LT(corner, tip - 0.2f) << "corner " << corner << ", tip " << tip;
    EXPECT_GT(tip, 0.9f);
    // Seeded: the same bake twice gives the same colours.
    EXPECT_EQ(MeasureOcclusion(surface, settings), open);
}

} // namespace
