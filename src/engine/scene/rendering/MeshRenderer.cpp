#include "engine/scene/rendering/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"

#include <cmath>

namespace engine {
namespace {

// The world box of a local box: the centre moves as a point, the half extents
// through the absolute matrix. The same box as transforming all eight corners,
// at a fraction of the cost, which matters with thousands of shots a frame.
Bounds ToWorld(const Bounds& local, const core::Mat4& m) {
    if (local.Empty()) return {};
    const core::Vec3 center = (local.min + local.max) * 0.5f;
    const core::Vec3 extent = (local.max - local.min) * 0.5f;
    const core::Vec3 c(m * core::Vec4(center, 1.0f));
    core::Vec3 e(0.0f);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            e[row] += std::abs(m[col][row]) * extent[col];
    Bounds out;
    out.min = c - e;
    out.max = c + e;
    return out;
}

} // namespace

Mesh* MeshRenderer::FindMesh() const {
    // Runs for every renderer each frame: the memoised type test keeps a failed cast
    // of a neighbour with several bases from costing a full type-tree walk.
    const MeshFilter* filter = FindComponentOf<MeshFilter>(Owner());
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh ? ToWorld(mesh->LocalBounds(), Owner().LocalToWorld()) : Bounds{};
}

void MeshRenderer::CollectDrawItems(std::vector<DrawItem>& out) {
    Mesh* mesh = FindMesh();
    if (!mesh || mesh->VertexCount() == 0) return;
    const core::Mat4 world = Owner().LocalToWorld();
    const Bounds bounds = ToWorld(mesh->LocalBounds(), world);
    // A baked mesh of several pieces is culled piece by piece; changing meshes keep
    // one box, so that they are not measured again every frame.
    const bool pieces = mesh->SubMeshCount() > 1 && !mesh->IsDynamic();
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        Material* material = MaterialFor(i);
        if (!material) continue;
        DrawItem item;
        item.mesh = mesh;
        item.subMesh = i;
        item.material = material;
        item.world = world;
        item.layer = Owner().Layer();
        item.worldBounds = pieces ? ToWorld(mesh->SubMeshBounds(i), world) : bounds;
        out.push_back(item);
    }
}

} // namespace engine
