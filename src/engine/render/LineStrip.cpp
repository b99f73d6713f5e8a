/*
 * Keeps a polyline's points and, on each Build, regenerates one dynamic mesh as a ribbon for the
 * given view position.
 */
#include "engine/render/LineStrip.h"

namespace engine {

LineStrip::LineStrip()
    : mesh_(core::Make<Mesh>(MeshData{}, "line")) {
    mesh_->SetDynamic(true);
}

void LineStrip::SetPositionCount(int count) {
    count_ = std::max(count, 0);
    // Shrinking leaves the buffer alone, so going from 5 points to 2 and back to 5 brings back the
    // old points 2 to 4.
    if (points_.size() < static_cast<size_t>(count_))
        points_.resize(static_cast<size_t>(count_), core::Vec3(0.0f));
}

void LineStrip::SetPosition(int index, const core::Vec3& position) {
    if (index < 0 || index >= count_)
        core::ThrowIndexOutOfRange(static_cast<size_t>(index), static_cast<size_t>(count_));
    points_[static_cast<size_t>(index)] = position;
}

const core::Ref<Mesh>& LineStrip::Build(const core::Vec3& viewPosition) {
    MeshData& data = mesh_->Edit();
    const size_t used = enabled ? static_cast<size_t>(count_) : 0;
    BuildRibbon(std::span<const core::Vec3>(points_.data(), used), style, viewPosition, data);
    return mesh_;
}

} // namespace engine
