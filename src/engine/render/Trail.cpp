/*
 * Keeps a deque of ageing points behind a moving head and turns it into a ribbon mesh. Advance
 * moves time and lays points; Build reads them and refills the one mesh it returns.
 */
#include "engine/render/Trail.h"

namespace engine {

Trail::Trail()
    : mesh_(core::Make<Mesh>(MeshData{}, "trail")) {
    mesh_->SetDynamic(true);
}

void Trail::Advance(float dtSeconds, const core::Vec3& head) {
    for (Point& p : points_)
        p.ageSeconds += dtSeconds;
    // All points age together and the oldest sits at the back, so the loop can stop at the first
    // live one.
    while (!points_.empty() && points_.back().ageSeconds >= lifetimeSeconds)
        points_.pop_back();
    head_ = head;
    hasHead_ = emitting;
    if (!emitting) return;
    if (points_.empty() || glm::distance(points_.front().position, head) >= minVertexDistance)
        points_.push_front({head, 0.0f});
}

const core::Ref<Mesh>& Trail::Build(const core::Vec3& viewPosition) {
    positions_.clear();
    along_.clear();
    // The strip starts at the live head, so it never lags a step behind the craft.
    const bool headApart = hasHead_ && !points_.empty() && points_.front().position != head_;
    if (headApart) {
        positions_.push_back(head_);
        along_.push_back(0.0f);
    }
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        positions_.push_back(points_[i].position);
        // With no lifetime to divide by, position in the list stands in for age: three points give
        // 0, 0.5 and 1.
        float t = std::isinf(lifetimeSeconds)
                      ? (n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f)
                      : points_[i].ageSeconds / lifetimeSeconds;
        along_.push_back(std::clamp(t, 0.0f, 1.0f));
    }
    BuildRibbon(positions_, style, viewPosition, mesh_->Edit(), along_);
    return mesh_;
}

} // namespace engine
