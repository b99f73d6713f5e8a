#pragma once
// Gathers runs of small dynamic meshes that share one material into a single
// vertex and index list in world space, drawn with an identity object matrix. Each
// batch of a frame has buffers of its own, so that a batch the same as the frame
// before uploads nothing and a kept pass (KeepingRenderDevice) still finds its
// geometry where it was.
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
    // Bytes a frame's batches keep in buffers of their own; the batches beyond them (a
    // battle's, which change every frame anyway) share one pair, as all once did.
    static constexpr size_t kOwnBytes = size_t{1} << 20;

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
    struct Slot {
        BufferId vertices = 0;
        BufferId indices = 0;
    };
    std::vector<Slot> slots_;
    Slot shared_;
    size_t nextSlot_ = 0;
    size_t ownBytes_ = 0;
    uint64_t frame_ = 0;
    uint32_t epoch_ = 0;
};

} // namespace engine
