/*
 * Picks a random start position and unit heading for one particle, first in the unscaled shape and
 * then with the position stretched. Kinds without a heading of their own, and a mesh shape without
 * a mesh, fall back to forward from the origin or the picked point.
 */
#include "engine/particles/ParticleShape.h"

#include "core/math/Vector.h"

#include <cmath>

namespace engine {
namespace {

ParticleShape::Sample OnMesh(const Mesh& mesh, core::Random& random) {
    const MeshData& data = mesh.Data();
    const size_t triangles = data.indices.size() / 3;
    if (triangles == 0) return {core::Vec3(0.0f), core::kVecForward};
    // The triangle is chosen by index, not by area, so finely divided parts of a mesh emit more
    // densely.
    const size_t t = static_cast<size_t>(random.Range(0, static_cast<int>(triangles)));
    const core::Vec3 a = data.positions[data.indices[t * 3]];
    const core::Vec3 b = data.positions[data.indices[t * 3 + 1]];
    const core::Vec3 c = data.positions[data.indices[t * 3 + 2]];
    float u = random.Value01(), v = random.Value01();
    // Folds the far half of the parallelogram back onto the triangle: u = 0.8, v = 0.7 become 0.2
    // and 0.3.
    if (u + v > 1.0f) {
        u = 1.0f - u;
        v = 1.0f - v;
    }
    // With clockwise front faces in a left-handed space, (b - a) x (c - a) points out of the front.
    const core::Vec3 normal = core::Normalized(glm::cross(b - a, c - a));
    return {a + (b - a) * u + (c - a) * v, normal};
}

} // namespace

ParticleShape::Sample ParticleShape::Pick(core::Random& random) const {
    Sample s{core::Vec3(0.0f), core::kVecForward};
    switch (kind) {
    case Kind::Point:
        break;
    case Kind::Sphere:
        s.position = random.InsideUnitSphere() * radius;
        s.direction = core::Normalized(s.position);
        // The exact centre, or a radius of zero, has no outward direction; without this the
        // particle would get no velocity.
        if (s.direction == core::Vec3(0.0f)) s.direction = core::kVecForward;
        break;
    case Kind::Cone: {
        const core::Vec2 disc = random.InsideUnitCircle();
        s.position = core::Vec3(disc * radius, 0.0f);
        // One disc sample sets both place and lean: the centre goes straight ahead and the rim
        // leans by the full angle. The clamp keeps the tangent finite.
        const float spread = std::tan(glm::radians(std::clamp(angleDegrees, 0.0f, 89.0f)));
        s.direction = core::Normalized(core::Vec3(disc * spread, 1.0f));
        break;
    }
    case Kind::Box:
        s.position =
            core::Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) *
            boxSize;
        break;
    case Kind::MeshSurface:
        if (mesh) s = OnMesh(*mesh, random);
        break;
    }
    // Only the position is stretched; the heading stays that of the unscaled shape.
    s.position *= scale;
    return s;
}

} // namespace engine
