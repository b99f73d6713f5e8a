#pragma once
// A mesh asset: a CPU copy of its MeshData, local bounds, and GPU buffers made
// lazily on first draw after a change. Setters copy their input. Dynamic meshes
// (sprites, text, trails) change often; the renderer merges small ones that share a
// material into one draw. A mesh that has a source (one read from a file) drops its
// arrays once uploaded unless it is readable, keeping its counts, sub-meshes and
// bounds; whatever wants the arrays again (a reader, an edit, a clone, a new device)
// gets them back from the source.
#include "engine/render/Bounds.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderDevice.h"

#include "core/Ref.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Mesh : public core::Object {
public:
    explicit Mesh(MeshData data = {}, std::string name = {});
    ~Mesh() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The kind of material each sub-mesh was made for ("lit", "glow"), when known;
    // a renderer given no materials draws each sub-mesh with the default of its kind.
    const std::vector<std::string>& MaterialKinds() const { return materialKinds_; }
    void SetMaterialKinds(std::vector<std::string> kinds) { materialKinds_ = std::move(kinds); }

    // Reads the arrays back from the source first when they were dropped.
    const MeshData& Data() const;
    void SetData(MeshData data);
    // Edits in place; the mesh re-uploads and recomputes its bounds on next use.
    MeshData& Edit();
    void Clear();

    void SetPositions(std::span<const core::Vec3> positions);
    void SetNormals(std::span<const core::Vec3> normals);
    void SetColors(std::span<const Color32> colors);
    void SetColors(std::span<const Color> colors);
    void SetUv0(std::span<const core::Vec2> uv);
    void SetIndices(std::span<const uint32_t> indices);
    void SetSubMeshes(std::span<const SubMesh> subMeshes);
    void RecalculateNormals();

    // Gives the arrays again once dropped: the file the mesh was read from. Any change
    // to the data forgets it, since the file no longer holds what the mesh holds.
    using Source = std::function<MeshData()>;
    void SetSource(Source source) { source_ = std::move(source); }
    bool HasSource() const { return static_cast<bool>(source_); }
    // Readable meshes keep their arrays after upload even when they have a source.
    bool Readable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }
    // False while only the device holds the arrays.
    bool Resident() const { return !dropped_; }

    size_t VertexCount() const { return dropped_ ? droppedVertices_ : data_.positions.size(); }
    // False when an index points past the vertices; such a mesh draws nothing.
    bool IndicesValid() const;
    int SubMeshCount() const { return data_.SubMeshCount(); }
    SubMesh GetSubMesh(int i) const { return data_.GetSubMesh(i); }

    // Recomputed from the positions after a change, unless set by hand.
    const Bounds& LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);
    // The box round the vertices one sub-mesh draws, so that a mesh cut into pieces
    // (a stretch of terrain) can be culled piece by piece. The whole mesh's bounds
    // when those were set by hand.
    const Bounds& SubMeshBounds(int i) const;

    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }
    bool IsDynamic() const { return dynamic_; }

    // Increases on every change; caches of derived data compare it.
    uint64_t Version() const { return version_; }

    // A new mesh with a copy of the data, name and flags.
    core::Ref<Mesh> Clone() const;

    // Interleaves the arrays into the device's vertex layout.
    void FillVertices(std::vector<Vertex>& out) const;

    struct Buffers {
        BufferId vertices = 0;
        BufferId indices = 0;
    };
    // Uploads when the data changed since the last upload (or the device changed).
    Buffers GpuBuffers();

protected:
    void OnRelease() override { FreeGpu(); }

private:
    void Changed();
    void FreeGpu();
    // Brings dropped arrays back from the source; a source that fails leaves an empty mesh.
    void Restore() const;
    void DropArrays();

    std::string name_;
    std::vector<std::string> materialKinds_;
    mutable MeshData data_;
    Source source_;
    bool readable_ = false;
    mutable bool dropped_ = false;
    size_t droppedVertices_ = 0;
    bool droppedIndicesValid_ = true;
    mutable Bounds bounds_;
    mutable bool boundsDirty_ = true;
    mutable std::vector<Bounds> subMeshBounds_;
    mutable uint64_t subMeshBoundsVersion_ = 0;
    bool boundsManual_ = false;
    bool dynamic_ = false;
    uint64_t version_ = 1;
    uint64_t uploadedVersion_ = 0;
    uint32_t epoch_ = 0;
    Buffers gpu_;
};

} // namespace engine
