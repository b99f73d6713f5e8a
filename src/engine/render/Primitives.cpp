/*
 * Builds quads and cubes as plain MeshData. QuadData and CubeData assemble theirs from AddFace,
 * while GroundQuadData writes its four corners directly, in the same corner and index order.
 */
#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Appends one square face, half being the distance from the origin to the face and from its centre
// to each edge. normal and up must be unit length and at right angles: parallel ones give a zero
// cross product and a flat face.
void AddFace(MeshData& data, const core::Vec3& normal, const core::Vec3& up, float half, Color32 color) {
    // Right as seen from outside the face, in our left-handed frame.
    const core::Vec3 right = glm::cross(normal, up);
    const core::Vec3 centre = normal * half;
    // Taken before the corners are added, so the indices start at this face's own vertices: a
    // second face has base 4 and gets 4, 5, 6, 4, 6, 7.
    const uint32_t base = static_cast<uint32_t>(data.positions.size());
    const core::Vec3 corners[] = {-right - up, -right + up, right + up, right - up};
    const core::Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        data.positions.push_back(centre + corners[i] * half);
        data.normals.push_back(normal);
        data.colors32.push_back(color);
        data.uv0.push_back(uvs[i]);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        data.indices.push_back(base + i);
}

} // namespace

MeshData QuadData(float size, Color32 color) {
    MeshData data;
    AddFace(data, {0, 0, -1}, {0, 1, 0}, size * 0.5f, color);
    // A quad lies in its plane rather than half a size in front of it.
    for (auto& p : data.positions)
        p.z = 0.0f;
    return data;
}

MeshData GroundQuadData(core::Vec2 size, Color32 tint) {
    const float x = size.x * 0.5f;
    const float z = size.y * 0.5f;
    MeshData data;
    data.positions = {{-x, 0.0f, -z}, {-x, 0.0f, z}, {x, 0.0f, z}, {x, 0.0f, -z}};
    data.normals.assign(4, core::Vec3(0.0f, 1.0f, 0.0f));
    data.colors32.assign(4, tint);
    data.uv0 = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    data.indices = {0, 1, 2, 0, 2, 3};
    return data;
}

MeshData CubeData(float size, Color32 color) {
    MeshData data;
    const float half = size * 0.5f;
    AddFace(data, {0, 0, -1}, {0, 1, 0}, half, color);
    AddFace(data, {0, 0, 1}, {0, 1, 0}, half, color);
    AddFace(data, {1, 0, 0}, {0, 1, 0}, half, color);
    AddFace(data, {-1, 0, 0}, {0, 1, 0}, half, color);
    // The top and bottom faces need an up along z, since y is their normal.
    AddFace(data, {0, 1, 0}, {0, 0, 1}, half, color);
    AddFace(data, {0, -1, 0}, {0, 0, -1}, half, color);
    return data;
}

} // namespace engine
