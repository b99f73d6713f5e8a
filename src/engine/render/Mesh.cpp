#include "engine/render/Mesh.h"

#include "engine/render/Graphics.h"

#include "core/Log.h"
#include "core/Ref.h"

#include <algorithm>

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
    Changed();
}

MeshData& Mesh::Edit() {
    Changed();
    return data_;
}

void Mesh::Clear() {
    data_ = {};
    Changed();
}

void Mesh::SetPositions(std::span<const core::Vec3> positions) {
    data_.positions.assign(positions.begin(), positions.end());
    Changed();
}

void Mesh::SetNormals(std::span<const core::Vec3> normals) {
    data_.normals.assign(normals.begin(), normals.end());
    Changed();
}

void Mesh::SetColors(std::span<const Color32> colors) {
    data_.colors32.assign(colors.begin(), colors.end());
    data_.colors.clear();
    Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
    data_.colors.assign(colors.begin(), colors.end());
    data_.colors32.clear();
    Changed();
}

void Mesh::SetUv0(std::span<const core::Vec2> uv) {
    data_.uv0.assign(uv.begin(), uv.end());
    Changed();
}

void Mesh::SetIndices(std::span<const uint32_t> indices) {
    data_.indices.assign(indices.begin(), indices.end());
    Changed();
}

void Mesh::SetSubMeshes(std::span<const SubMesh> subMeshes) {
    data_.subMeshes.assign(subMeshes.begin(), subMeshes.end());
    Changed();
}

void Mesh::RecalculateNormals() {
    auto& n = data_.normals;
    n.assign(data_.positions.size(), core::Vec3(0.0f));
    const auto& p = data_.positions;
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
        v = len > 1e-12f ? v / len : core::Vec3(0.0f);
    }
    Changed();
}

const Bounds& Mesh::LocalBounds() const {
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
    if (subMeshBoundsVersion_ != version_) {
        subMeshBounds_.assign(static_cast<size_t>(SubMeshCount()), Bounds{});
        const size_t vertices = data_.positions.size();
        for (int s = 0; s < SubMeshCount(); ++s) {
            const SubMesh range = GetSubMesh(s);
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
    auto copy = core::Make<Mesh>(data_, name_);
    copy->dynamic_ = dynamic_;
    copy->materialKinds_ = materialKinds_;
    if (boundsManual_) copy->SetLocalBounds(bounds_);
    return copy;
}

void Mesh::FillVertices(std::vector<Vertex>& out) const {
    const size_t n = data_.positions.size();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = out[i];
        v.position = data_.positions[i];
        v.normal = i < data_.normals.size() ? data_.normals[i] : core::Vec3(0.0f, 0.0f, -1.0f);
        v.color = data_.ColorAt(i);
        v.uv = i < data_.uv0.size() ? data_.uv0[i] : core::Vec2(0.0f);
    }
}

Mesh::Buffers Mesh::GpuBuffers() {
    RenderDevice& device = Graphics::Device();
    if (epoch_ != Graphics::Epoch()) {
        gpu_ = {};
        uploadedVersion_ = 0;
        epoch_ = Graphics::Epoch();
    }
    if (uploadedVersion_ == version_) return gpu_;
    std::vector<Vertex> vertices;
    FillVertices(vertices);
    const std::vector<uint32_t>* indices = &data_.indices;
    static const std::vector<uint32_t> none;
    if (!IndicesValid()) {
        core::Log::Error("mesh '{}': an index points past its {} vertices; it draws nothing", name_,
                         data_.positions.size());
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
    return gpu_;
}

bool Mesh::IndicesValid() const {
    const size_t n = data_.positions.size();
    return std::all_of(data_.indices.begin(), data_.indices.end(), [n](uint32_t i) { return i < n; });
}

void Mesh::Changed() {
    ++version_;
    boundsDirty_ = true;
}

void Mesh::FreeGpu() {
    if (epoch_ == Graphics::Epoch() && gpu_.vertices) {
        Graphics::Device().DestroyBuffer(gpu_.vertices);
        Graphics::Device().DestroyBuffer(gpu_.indices);
    }
    gpu_ = {};
    uploadedVersion_ = 0;
}

} // namespace engine
