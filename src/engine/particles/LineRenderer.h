#pragma once
// A camera-facing line through up to kMaxPoints points. The number of points in
// use is set apart from the buffer, so a line can shrink and grow without losing
// the points beyond its end. Width and colour blend from start to end.
#include "core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/rendering/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    static constexpr int kMaxPoints = 100;

    Color startColor{1.0f};
    Color endColor{1.0f};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Points in world space, or in the object's own space.
    bool worldSpace = true;

    int PositionCount() const { return count_; }
    void SetPositionCount(int count);
    void SetPosition(int index, const core::Vec3& position);
    core::Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<core::Vec3>& positions);

    Bounds WorldBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) override;

    LineRenderer();
    LineRenderer(const LineRenderer& other);

private:
    core::Vec3 WorldPoint(int index) const;

    std::vector<core::Vec3> buffer_;
    int count_ = 0;
    core::Ref<Mesh> mesh_;
};

} // namespace engine
