#pragma once
// Where new particles appear and which way they head, in the system's own space:
// a point, a sphere, a cone opening along +z, a box, or the surface of a mesh.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/Random.h"
#include "engine/render/Mesh.h"

namespace engine {

struct ParticleShape {
    enum class Kind { Point, Sphere, Cone, Box, MeshSurface };
    Kind kind = Kind::Cone;
    float radius = 1.0f;
    // Half-angle of the cone, in degrees.
    float angleDegrees = 25.0f;
    core::Vec3 boxSize{1.0f};
    // Stretches the shape (not the particles).
    core::Vec3 scale{1.0f};
    core::Ref<Mesh> mesh;

    struct Sample {
        core::Vec3 position;
        core::Vec3 direction;
    };
    Sample Pick(core::Random& random) const;
};

} // namespace engine
