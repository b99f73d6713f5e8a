/*
 * Keeps a buffer of points and a separate count of those in use, and turns the used ones into a
 * ribbon mesh whenever draw items are collected. The setters touch only the buffer and the count,
 * so changes show at the next collection. The ribbon depends on the camera position, which is why
 * it is rebuilt each time and not cached.
 */
#include "engine/particles/LineRenderer.h"

#include "core/Log.h"
#include "engine/particles/ParticleLook.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/SceneRenderer.h"

namespace engine {

LineRenderer::LineRenderer()
    : mesh_(core::Make<Mesh>(MeshData{}, "line")) {
    mesh_->SetDynamic(true);
}

// The copy takes the points but makes a mesh of its own; with a shared one, each line would
// overwrite the other's vertices.
LineRenderer::LineRenderer(const LineRenderer& other)
    : ComponentOf(other)
    , startColor(other.startColor)
    , endColor(other.endColor)
    , startWidth(other.startWidth)
    , endWidth(other.endWidth)
    , worldSpace(other.worldSpace)
    , buffer_(other.buffer_)
    , count_(other.count_)
    , mesh_(core::Make<Mesh>(MeshData{}, "line")) {
    mesh_->SetDynamic(true);
}

// The buffer grows here but does not shrink: going from 5 points to 2 and back to 5 brings the old
// last three back.
void LineRenderer::SetPositionCount(int count) {
    count_ = std::clamp(count, 0, kMaxPoints);
    if (static_cast<int>(buffer_.size()) < count_)
        buffer_.resize(static_cast<size_t>(count_), core::Vec3(0.0f));
}

// Leaves the count alone, so a point stored beyond it stays undrawn until SetPositionCount reaches
// it.
void LineRenderer::SetPosition(int index, const core::Vec3& position) {
    if (index < 0 || index >= kMaxPoints) core::ThrowIndexOutOfRange(static_cast<size_t>(index), kMaxPoints);
    if (index >= static_cast<int>(buffer_.size()))
        buffer_.resize(static_cast<size_t>(index) + 1, core::Vec3(0.0f));
    buffer_[static_cast<size_t>(index)] = position;
}

// The limit is the buffer's size, not the count, so points past the line's end can still be read.
core::Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(buffer_.size()))
        core::ThrowIndexOutOfRange(static_cast<size_t>(index), buffer_.size());
    return buffer_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<core::Vec3>& positions) {
    // The count is clamped, so from a list of 130 points the loop below copies the first 100.
    SetPositionCount(static_cast<int>(positions.size()));
    for (int i = 0; i < count_; ++i)
        buffer_[static_cast<size_t>(i)] = positions[static_cast<size_t>(i)];
}

core::Vec3 LineRenderer::WorldPoint(int index) const {
    const core::Vec3 p = buffer_[static_cast<size_t>(index)];
    return worldSpace ? p : Owner().TransformPoint(p);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds b;
    const float w = std::max(startWidth, endWidth);
    for (int i = 0; i < count_; ++i) {
        b.Encapsulate(WorldPoint(i) - core::Vec3(w));
        b.Encapsulate(WorldPoint(i) + core::Vec3(w));
    }
    return b;
}

void LineRenderer::CollectDrawItems(std::vector<DrawItem>& out) {
    if (count_ < 2) return;
    if (SharedMaterials().empty()) SetSharedMaterial(ParticleLook::AdditiveMaterial());
    if (!SharedMaterial()) return;
    std::vector<core::Vec3> points;
    for (int i = 0; i < count_; ++i)
        points.push_back(WorldPoint(i));
    BuildRibbon(points, {startWidth, endWidth, startColor, endColor},
                SceneRenderer::Get().Billboard().position, mesh_->Edit());
    DrawItem item;
    item.mesh = mesh_.Get();
    item.material = SharedMaterial();
    item.layer = Owner().Layer();
    // The vertices were built from world points, so the mesh's local bounds already are world
    // bounds.
    item.worldBounds = mesh_->LocalBounds();
    out.push_back(item);
}

} // namespace engine
