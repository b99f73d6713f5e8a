#pragma once
// Gathers runs of small dynamic meshes that share one material into a single
// vertex and index list in world space, drawn with an identity object matrix.
#include "engine/render/RenderDevice.h"

#include "core/Math.h"

#include <vector>

namespace engine {

class Mesh;
class Material;

class DrawBatcher {
public:
    // Vertices one merged draw holds at most; a full batch is flushed first.
    static constexpr size_t kMaxVertices = 65536;

    ~DrawBatcher();

    bool Empty() const { return indices_.empty(); }
    Material* CurrentMaterial() const { return material_; }
    int Items() const { return items_; }
    // True when the mesh fits into the open batch of this material.
    bool Accepts(const Material* material, size_t vertexCount) const;
    void Begin(Material* material);
    void Add(const Mesh& mesh, int subMesh, const core::Mat4& world);
    // Uploads the gathered geometry and ends the batch.
    struct Geometry {
        BufferId vertices = 0;
        BufferId indices = 0;
        uint32_t indexCount = 0;
    };
    Geometry Finish();

private:
    Material* material_ = nullptr;
    int items_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    BufferId vertexBuffer_ = 0;
    BufferId indexBuffer_ = 0;
    uint32_t epoch_ = 0;
};

} // namespace engine
