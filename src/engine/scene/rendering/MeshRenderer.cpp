#include "engine/scene/rendering/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::FindMesh() const {
    const MeshFilter* filter = Owner().GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh ? mesh->LocalBounds().Transformed(Owner().LocalToWorld()) : Bounds{};
}

void MeshRenderer::CollectDrawItems(std::vector<DrawItem>& out) {
    Mesh* mesh = FindMesh();
    if (!mesh || mesh->VertexCount() == 0) return;
    const core::Mat4 world = Owner().LocalToWorld();
    const Bounds bounds = mesh->LocalBounds().Transformed(world);
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        Material* material = MaterialFor(i);
        if (!material) continue;
        DrawItem item;
        item.mesh = mesh;
        item.subMesh = i;
        item.material = material;
        item.world = world;
        item.layer = Owner().Layer();
        item.worldBounds = bounds;
        out.push_back(item);
    }
}

} // namespace engine
