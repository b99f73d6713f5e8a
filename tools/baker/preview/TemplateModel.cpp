/*
 * Flattens a tree of scene objects into one mesh in the root's space. Walk goes down from the
 * root, multiplying each object's transform onto its parent's, and Append copies the meshes it
 * meets with positions and normals already transformed. Sub-meshes and materials grow together, so
 * the same index serves both.
 */
#include "baker/preview/TemplateModel.h"

#include "core/math/Rotation.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake::preview {

namespace {

// A single number fills all three axes, so a scale of 2 means (2, 2, 2). Anything else without
// three entries, such as a missing key, gives the fallback.
core::Vec3 Triple(const core::Json& value, float fallback) {
    if (value.IsNumber()) return core::Vec3(value.AsFloat());
    if (value.Size() != 3) return core::Vec3(fallback);
    return core::Vec3(value.At(0).AsFloat(), value.At(1).AsFloat(), value.At(2).AsFloat());
}

// Read from right to left: a point is scaled first, then rotated, then moved, so the position is
// not affected by the object's own scale.
core::Mat4 LocalMatrix(const core::Json& object) {
    const core::Vec3 position = Triple(object.Get("pos"), 0.0f);
    const core::Quat rotation = core::Euler(Triple(object.Get("rot"), 0.0f));
    const core::Vec3 scale = Triple(object.Get("scale"), 1.0f);
    return glm::translate(core::Mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(core::Mat4(1.0f), scale);
}

void Append(engine::MeshFileData& out, const engine::MeshFileData& part, const core::Mat4& to) {
    engine::MeshData& mesh = out.mesh;
    const engine::MeshData& source = part.mesh;
    // Taken before any vertex is added, as the part's indices count from its own first vertex:
    // with 100 vertices present, index 3 becomes 103.
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    const core::Mat3 normalTo = glm::transpose(glm::inverse(core::Mat3(to)));
    for (size_t i = 0; i < source.positions.size(); ++i) {
        const core::Vec3 p = core::Vec3(to * core::Vec4(source.positions[i], 1.0f));
        mesh.positions.push_back(p);
        out.bounds.Encapsulate(p);
        // Each vertex gets a normal and a colour even where the part has none, which keeps the
        // three arrays the same length.
        mesh.normals.push_back(i < source.normals.size() ? glm::normalize(normalTo * source.normals[i])
                                                         : core::Vec3(0.0f, 1.0f, 0.0f));
        mesh.colors32.push_back(source.ColorAt(i));
    }
    for (int s = 0; s < source.SubMeshCount(); ++s) {
        const engine::SubMesh sub = source.GetSubMesh(s);
        const auto start = static_cast<uint32_t>(mesh.indices.size());
        for (uint32_t k = 0; k < sub.indexCount; ++k)
            mesh.indices.push_back(base + source.indices[sub.indexStart + k]);
        mesh.subMeshes.push_back({start, sub.indexCount});
        out.materials.push_back(static_cast<size_t>(s) < part.materials.size() ? part.materials[s] : "lit");
    }
}

void Walk(const core::Json& object, const core::Mat4& parent, const MeshSource& meshes,
          engine::MeshFileData& out) {
    const core::Mat4 world = parent * LocalMatrix(object);
    for (const core::Json& component : object.Get("components").Items())
        if (component.Get("type").AsString() == "MeshFilter")
            Append(out, meshes(std::string(component.Get("mesh").AsString())), world);
    for (const core::Json& child : object.Get("children").Items())
        Walk(child, world, meshes, out);
}

} // namespace

engine::MeshFileData ComposeTemplate(const core::Json& root, const MeshSource& meshes) {
    engine::MeshFileData out;
    // The root's own placement belongs to the level, not the entity.
    core::Json unplaced = root.Clone();
    // The scale is kept, so an entity enlarged at its root is shown enlarged. Erasing from a clone
    // leaves the caller's template as it was.
    unplaced.Erase("pos");
    unplaced.Erase("rot");
    Walk(unplaced, core::Mat4(1.0f), meshes, out);
    return out;
}

} // namespace bake::preview
