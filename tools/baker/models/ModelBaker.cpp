/*
 * Runs the occlusion steps on the assembled surface, then copies it into the engine's mesh layout.
 * Refine must come before the bake, which stores one value per vertex and so can show no detail
 * finer than the vertices, and Simplify after it, since the merge depends on the baked values.
 */
#include "baker/models/ModelBaker.h"

#include "baker/models/Refine.h"
#include "baker/models/Simplify.h"

#include <algorithm>

namespace bake::models {
namespace {

constexpr float kOcclusionReachShare = 0.3f;
// Occlusion needs vertices this close (a share of the largest extent) to show joints.
constexpr float kDetailShare = 0.12f;
constexpr int kOcclusionRayFactor = 4;

} // namespace

// The largest side of the bounding box decides: a model of 4 by 1 by 2 units gets a reach of 1.2.
// With no vertices the box is inverted and its sizes negative, so the 1e-3 floor keeps the result
// positive.
float DefaultOcclusionDistance(const Surface& surface) {
    core::Vec3 lo(1e30f), hi(-1e30f);
    for (auto p : surface.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    core::Vec3 size = hi - lo;
    return std::max({size.x, size.y, size.z, 1e-3f}) * kOcclusionReachShare;
}

engine::MeshFileData FinishModel(AssembledModel model) {
    Surface& s = model.surface;
    if (model.occlude) {
        float reach = DefaultOcclusionDistance(s);
        if (model.occlusion.distance <= 0.0f) model.occlusion.distance = reach;
        // Dividing the reach by its share gives back the largest extent, so an extent of 4 means
        // edges of at most 0.48. A distance set in the description does not change this.
        Refine(s, model.detail > 0.0f ? model.detail : reach / kOcclusionReachShare * kDetailShare);
        // More rays than asked for: the merge keeps whatever the occlusion shows, and
        // sampling noise would show as detail to keep.
        OcclusionSettings occlusion = model.occlusion;
        occlusion.samples *= kOcclusionRayFactor;
        BakeOcclusion(s, occlusion);
        Simplify(s);
    }
    engine::MeshFileData out;
    engine::MeshData& mesh = out.mesh;
    mesh.positions = s.positions;
    mesh.normals = s.normals;
    for (size_t v = 0; v < s.VertexCount(); ++v)
        mesh.colors32.push_back(engine::ToColor32(engine::Color(s.colors[v], s.ambient[v])));
    for (auto p : s.positions)
        out.bounds.Encapsulate(p);
    constexpr size_t kMaterials = std::size(kMaterialNames);
    // One pass per material gathers its triangles into an unbroken index range. Vertices stay in
    // place, so the indices remain valid, and skipping unused materials keeps sub-meshes and
    // material names paired by position.
    for (uint16_t material = 0; material < kMaterials; ++material) {
        auto start = static_cast<uint32_t>(mesh.indices.size());
        for (size_t t = 0; t < s.TriangleCount(); ++t) {
            if (s.triangleMaterials[t] != material) continue;
            mesh.indices.insert(mesh.indices.end(), s.indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                                s.indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
        }
        auto count = static_cast<uint32_t>(mesh.indices.size()) - start;
        if (count == 0) continue;
        mesh.subMeshes.push_back({start, count});
        out.materials.emplace_back(kMaterialNames[material]);
    }
    out.attachments = std::move(model.attachments);
    return out;
}

} // namespace bake::models
