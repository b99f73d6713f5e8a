/*
 * Holds a mesh's arrays on the CPU and mirrors them in GPU buffers on demand. Edits to the arrays
 * bump version_, and GpuBuffers uploads when that differs from uploadedVersion_. A mesh with a
 * source may drop its arrays after an upload; Restore calls the source to read them back when they
 * are next needed. Buffer handles count only within the Graphics::Epoch they were made in.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Graphics.h"

#include "core/Log.h"
#include "core/Ref.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

template <class T>
std::span<const std::byte> Bytes(const std::vector<T>& v) {
    return std::as_bytes(std::span<const T>(v));
}

} // namespace

Mesh::Mesh(MeshData data, std::string name)
    : name_(std::move(name))
    , data_(std::move(data)) {}

Mesh::~Mesh() { FreeGpu(); }

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    // The arrays are replaced whole, so nothing needs restoring, and Changed is about to clear the
    // source Restore would call.
    dropped_ = false;
    Changed();
}

const MeshData& Mesh::Data() const {
    Restore();
    return data_;
}

MeshData& Mesh::Edit() {
    // Restore has to come before Changed, which clears the source_ it reads from. The version is
    // bumped before the caller writes, so writes through a reference kept past the next GpuBuffers
    // call would not be uploaded.
    Restore();
    Changed();
    return data_;
}

void Mesh::Clear() {
    data_ = {};
    dropped_ = false;
    Changed();
}

void Mesh::SetPositions(std::span<const core::Vec3> positions) {
    Restore();
    data_.positions.assign(positions.begin(), positions.end());
    Changed();
}

void Mesh::SetNormals(std::span<const core::Vec3> normals) {
    Restore();
    data_.normals.assign(normals.begin(), normals.end());
    Changed();
}

void Mesh::SetColors(std::span<const Color32> colors) {
    Restore();
    data_.colors32.assign(colors.begin(), colors.end());
    // Setting one colour form empties the other, so stale colours of the other kind cannot linger.
    data_.colors.clear();
    Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
    Restore();
    data_.colors.assign(colors.begin(), colors.end());
    data_.colors32.clear();
    Changed();
}

void Mesh::SetUv0(std::span<const core::Vec2> uv) {
    Restore();
    data_.uv0.assign(uv.begin(), uv.end());
    Changed();
}

void Mesh::SetIndices(std::span<const uint32_t> indices) {
    Restore();
    data_.indices.assign(indices.begin(), indices.end());
    Changed();
}

void Mesh::SetSubMeshes(std::span<const SubMesh> subMeshes) {
    Restore();
    data_.subMeshes.assign(subMeshes.begin(), subMeshes.end());
    Changed();
}

void Mesh::RecalculateNormals() {
    Restore();
    auto& n = data_.normals;
    n.assign(data_.positions.size(), core::Vec3(0.0f));
    const auto& p = data_.positions;
    // Faces are summed unnormalised: the cross product's length is twice the triangle's area, so
    // larger faces weigh more. One or two leftover indices are ignored, as are triangles with an
    // index out of range.
    for (size_t i = 0; i + 2 < data_.indices.size(); i += 3) {
        uint32_t a = data_.indices[i], b = data_.indices[i + 1], c = data_.indices[i + 2];
        if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
        // Clockwise front faces in a left-handed frame: this cross product points out.
        core::Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) {
        float len = glm::length(v);
        // A vertex in no triangle, or only in degenerate ones, keeps a zero normal instead of
        // dividing by zero.
        v = len > 1e-12f ? v / len : core::Vec3(0.0f);
    }
    Changed();
}

const Bounds& Mesh::LocalBounds() const {
    // Reads positions without Restore, which works because DropArrays computes the box first.
    // Bounds set by hand survive later edits.
    if (boundsDirty_ && !boundsManual_) {
        bounds_ = {};
        for (const auto& p : data_.positions)
            bounds_.Encapsulate(p);
        boundsDirty_ = false;
    }
    return bounds_;
}

const Bounds& Mesh::SubMeshBounds(int i) const {
    if (boundsManual_ || i < 0 || i >= SubMeshCount()) return LocalBounds();
    // One call computes the boxes of all sub-meshes and caches them until version_ moves.
    if (subMeshBoundsVersion_ != version_) {
        subMeshBounds_.assign(static_cast<size_t>(SubMeshCount()), Bounds{});
        const size_t vertices = data_.positions.size();
        for (int s = 0; s < SubMeshCount(); ++s) {
            const SubMesh range = GetSubMesh(s);
            // Clamped so a range past the end covers just what exists: start 6 and count 12 over 9
            // indices visits 6 to 8.
            const size_t end =
                std::min<size_t>(range.indexStart + size_t{range.indexCount}, data_.indices.size());
            Bounds& box = subMeshBounds_[static_cast<size_t>(s)];
            for (size_t k = range.indexStart; k < end; ++k)
                if (data_.indices[k] < vertices) box.Encapsulate(data_.positions[data_.indices[k]]);
        }
        subMeshBoundsVersion_ = version_;
    }
    return subMeshBounds_[static_cast<size_t>(i)];
}

void Mesh::SetLocalBounds(const Bounds& bounds) {
    bounds_ = bounds;
    boundsManual_ = true;
}

core::Ref<Mesh> Mesh::Clone() const {
    // Data() restores dropped arrays first, so the clone starts with full ones; with the source
    // copied too, it can drop and restore on its own.
    auto copy = core::Make<Mesh>(Data(), name_);
    copy->dynamic_ = dynamic_;
    copy->source_ = source_;
    copy->readable_ = readable_;
    copy->materialKinds_ = materialKinds_;
    if (boundsManual_) copy->SetLocalBounds(bounds_);
    return copy;
}

void Mesh::FillVertices(std::vector<Vertex>& out) const {
    Restore();
    // Positions decide the vertex count; missing normals and uvs get defaults.
    const size_t n = data_.positions.size();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = out[i];
        v.position = data_.positions[i];
        v.normal = i < data_.normals.size() ? PackNormal(data_.normals[i]) : Vertex::kPackedBack;
        v.color = data_.ColorAt(i);
        v.uv = i < data_.uv0.size() ? data_.uv0[i] : core::Vec2(0.0f);
    }
}

Mesh::Buffers Mesh::GpuBuffers() {
    RenderDevice& device = Graphics::Device();
    if (epoch_ != Graphics::Epoch()) {
        // Handles from another epoch are forgotten without being destroyed, as in FreeGpu.
        gpu_ = {};
        uploadedVersion_ = 0;
        epoch_ = Graphics::Epoch();
    }
    if (uploadedVersion_ == version_) return gpu_;
    // Placed after the version check so that a current mesh is not read back just to be drawn.
    Restore();
    std::vector<Vertex> vertices;
    FillVertices(vertices);
    const std::vector<uint32_t>* indices = &data_.indices;
    static const std::vector<uint32_t> none;
    if (!IndicesValid()) {
        core::Log::Error("mesh '{}': an index points past its {} vertices; it draws nothing", name_,
                         data_.positions.size());
        // A single bad index empties the whole index buffer, while the vertices are still
        // uploaded.
        indices = &none;
    }
    if (gpu_.vertices) {
        device.UpdateBuffer(gpu_.vertices, Bytes(vertices));
        device.UpdateBuffer(gpu_.indices, Bytes(*indices));
    } else {
        gpu_.vertices = device.CreateBuffer(BufferKind::Vertex, Bytes(vertices), dynamic_);
        gpu_.indices = device.CreateBuffer(BufferKind::Index, Bytes(*indices), dynamic_);
    }
    uploadedVersion_ = version_;
    // Only after the upload, and only with a source to read from; an edited mesh lost its source
    // in Changed and keeps its arrays.
    if (source_ && !readable_ && !dynamic_) DropArrays();
    return gpu_;
}

bool Mesh::IndicesValid() const {
    // With the indices gone the test below would pass on an empty list, so the answer saved by
    // DropArrays is used.
    if (dropped_) return droppedIndicesValid_;
    const size_t n = data_.positions.size();
    return std::all_of(data_.indices.begin(), data_.indices.end(), [n](uint32_t i) { return i < n; });
}

void Mesh::Changed() {
    // The source yields the unedited arrays, so keeping it would let a later restore undo the
    // edit.
    source_ = nullptr;
    ++version_;
    boundsDirty_ = true;
}

void Mesh::Restore() const {
    if (!dropped_) return;
    // Cleared before reading, so a failed read is logged once and leaves the mesh empty instead of
    // being retried on each access. version_ stays put, as the GPU copy still matches.
    dropped_ = false;
    MeshData again;
    try {
        again = source_();
    } catch (const std::exception& e) {
        core::Log::Error("mesh '{}': cannot be read again ({}); it draws nothing", name_, e.what());
        data_ = {};
        return;
    }
    // data_ still holds the sub-meshes kept at the drop, so SubMeshCount() here is the old count.
    if (again.positions.size() != droppedVertices_ || again.SubMeshCount() != SubMeshCount()) {
        core::Log::Error(
            "mesh '{}': read again, it has {} vertices in {} pieces where it had {} in {}; it draws nothing",
            name_, again.positions.size(), again.SubMeshCount(), droppedVertices_, SubMeshCount());
        again = {};
    }
    data_ = std::move(again);
}

void Mesh::DropArrays() {
    // What drawing and culling ask of a mesh is kept: its counts, sub-meshes and bounds.
    LocalBounds();
    // Asking for the first box fills the cache for all of them, unless the bounds were set by
    // hand.
    if (SubMeshCount() > 0) SubMeshBounds(0);
    droppedVertices_ = data_.positions.size();
    droppedIndicesValid_ = IndicesValid();
    // Asked for while the arrays are still there, then kept as an explicit range.
    if (data_.subMeshes.empty()) data_.subMeshes.push_back(data_.GetSubMesh(0));
    MeshData kept;
    kept.subMeshes = std::move(data_.subMeshes);
    data_ = std::move(kept);
    dropped_ = true;
}

void Mesh::FreeGpu() {
    // Both buffers are created together, so the vertex handle stands for the pair.
    if (epoch_ == Graphics::Epoch() && gpu_.vertices) {
        Graphics::Device().DestroyBuffer(gpu_.vertices);
        Graphics::Device().DestroyBuffer(gpu_.indices);
    }
    gpu_ = {};
    uploadedVersion_ = 0;
}

} // namespace engine
