/*
 * Joins, moves and mirrors indexed triangles while keeping their indices and facing consistent.
 */
#include "baker/models/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake::models {

void Shape::Append(const Shape& other) {
    // Taken before the points are added: with 4 points here, the other's index 2 becomes 6.
    auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
}

void Shape::Transform(const core::Mat4& m) {
    for (auto& p : positions)
        p = core::Vec3(m * core::Vec4(p, 1.0f));
    if (glm::determinant(core::Mat3(m)) < 0.0f) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
}

void Shape::AddMirrorX() {
    // Points on x = 0 are doubled, not shared between the halves.
    Shape copy = *this;
    copy.Transform(glm::scale(core::Mat4(1.0f), core::Vec3(-1.0f, 1.0f, 1.0f)));
    Append(copy);
}

} // namespace bake::models
