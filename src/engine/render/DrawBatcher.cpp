/*
 * Copies small meshes into one world-space vertex and index list and uploads it as a single piece
 * of geometry. The caller asks Accepts, calls Begin when the answer is no, then Add for each mesh,
 * and Finish to upload. Finish hands out buffer slots in order, starting again each frame, so the
 * nth batch of a frame meets the buffers of the nth batch before it.
 */
#include "engine/render/DrawBatcher.h"

#include "engine/render/FrameEnd.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

DrawBatcher::~DrawBatcher() {
    // Buffer ids count only within the epoch they were made in, so after a change they are not
    // passed to the current device.
    if (epoch_ != Graphics::Epoch()) return;
    slots_.push_back(shared_);
    for (const Slot& slot : slots_) {
        if (!slot.vertices) continue;
        Graphics::Device().DestroyBuffer(slot.vertices);
        Graphics::Device().DestroyBuffer(slot.indices);
    }
}

// An empty batch accepts nothing, which makes the caller go through Begin and set the material
// first. With 65000 vertices gathered, a mesh of 536 still fits and one of 537 does not.
bool DrawBatcher::Accepts(const Material* material, size_t vertexCount) const {
    return material == material_ && !Empty() && vertices_.size() + vertexCount <= kMaxVertices;
}

void DrawBatcher::Begin(Material* material) {
    material_ = material;
    items_ = 0;
    vertices_.clear();
    indices_.clear();
}

void DrawBatcher::Add(const Mesh& mesh, int subMesh, const core::Mat4& world) {
    const MeshData& data = mesh.Data();
    const SubMesh range = data.GetSubMesh(subMesh);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular to their surface when the world matrix
    // scales unevenly.
    const core::Mat3 normalMatrix = glm::transpose(glm::inverse(core::Mat3(world)));
    // Written in place, as the mesh would fill them, straight into world space:
    // thousands of small meshes a frame come through here.
    const size_t n = data.positions.size();
    vertices_.resize(base + n);
    Vertex* out = vertices_.data() + base;
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = out[i];
        v.position = core::Vec3(world * core::Vec4(data.positions[i], 1.0f));
        v.normal = PackNormal(normalMatrix *
                              (i < data.normals.size() ? data.normals[i] : core::Vec3(0.0f, 0.0f, -1.0f)));
        v.color = data.ColorAt(i);
        v.uv = i < data.uv0.size() ? data.uv0[i] : core::Vec2(0.0f);
    }
    // The end is clamped to the index list. Indices move by base: with 4 vertices already
    // gathered, a mesh's index 2 becomes 6.
    const uint32_t end =
        std::min<uint32_t>(range.indexStart + range.indexCount, static_cast<uint32_t>(data.indices.size()));
    for (uint32_t i = range.indexStart; i < end; ++i)
        indices_.push_back(base + data.indices[i]);
    ++items_;
}

DrawBatcher::Geometry DrawBatcher::Finish() {
    RenderDevice& device = Graphics::Device();
    if (epoch_ != Graphics::Epoch()) {
        slots_.clear();
        shared_ = {};
        epoch_ = Graphics::Epoch();
    }
    // This must run before nextSlot_ is reset, as it still tells how many slots the earlier frame
    // used. With 5 slots and 3 used, slots 3 and 4 are destroyed.
    if (frame_ != DrawnFrames()) {
        // Buffers the last frame's batches did not use go.
        for (size_t i = nextSlot_; i < slots_.size(); ++i) {
            device.DestroyBuffer(slots_[i].vertices);
            device.DestroyBuffer(slots_[i].indices);
        }
        slots_.resize(nextSlot_);
        frame_ = DrawnFrames();
        nextSlot_ = 0;
        ownBytes_ = 0;
    }
    auto vertexBytes = std::as_bytes(std::span<const Vertex>(vertices_));
    auto indexBytes = std::as_bytes(std::span<const uint32_t>(indices_));
    const size_t bytes = vertexBytes.size() + indexBytes.size();
    // A batch that does not fit is not counted, so a smaller one may still get its own slot. After
    // 600000 bytes, another 600000 would pass 1048576 and goes to the shared pair, while a
    // following 400000 fits. Geometry in the shared pair must be drawn before the next Finish,
    // which may overwrite it.
    const bool own = ownBytes_ + bytes <= kOwnBytes;
    if (own) ownBytes_ += bytes;
    if (own && nextSlot_ == slots_.size()) slots_.push_back({});
    Slot& slot = own ? slots_[nextSlot_++] : shared_;
    if (!slot.vertices) {
        slot = {device.CreateBuffer(BufferKind::Vertex, vertexBytes, true),
                device.CreateBuffer(BufferKind::Index, indexBytes, true)};
    } else {
        device.UpdateBuffer(slot.vertices, vertexBytes);
        device.UpdateBuffer(slot.indices, indexBytes);
    }
    Geometry g{slot.vertices, slot.indices, static_cast<uint32_t>(indices_.size())};
    material_ = nullptr;
    vertices_.clear();
    indices_.clear();
    return g;
}

} // namespace engine
