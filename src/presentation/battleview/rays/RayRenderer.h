#pragma once
// The line objects of one beam: the ray, its glow and an optional hit effect, all
// made from the owner's templates as its children. The subclasses place them.
#include "presentation/battleview/rays/RayData.h"
#include "presentation/battleview/rays/RayEffectLevel.h"

#include "core/Ref.h"

#include <vector>

namespace engine {
class LineRenderer;
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class RayWeaponEmitterView;

class RayRenderer {
public:
    explicit RayRenderer(RayWeaponEmitterView& owner);
    virtual ~RayRenderer() = default;
    RayRenderer(const RayRenderer&) = delete;
    RayRenderer& operator=(const RayRenderer&) = delete;

    void ChangeRay(const RayEffectLevel& level);

    engine::LineRenderer* Line() const;
    engine::LineRenderer* GlowLine() const;
    engine::SceneObject* HitEffect() const;

protected:
    void TakeRenderers();

    RayWeaponEmitterView* _owner;
    core::Weak<engine::LineRenderer> _lineRenderer;
    core::Weak<engine::SceneObject> _hitEffectTransform;
    core::Weak<engine::LineRenderer> _glowLineRenderer;
    core::Weak<engine::SceneObject> _lineGO;
    core::Weak<engine::SceneObject> _hitEffectGO;
    core::Weak<engine::SceneObject> _lightGO;
};

class StraightRayRenderer : public RayRenderer {
public:
    // Rays fade out as they lean this far sideways from the muzzle.
    static constexpr float kConeRadius = 20.0f;

    using RayRenderer::RayRenderer;
    void Sync(const core::Vec3& start, const core::Vec2& point);
};

class FlexableRayRenderer : public RayRenderer {
public:
    using RayRenderer::RayRenderer;
    void Sync(const FlexLaserData& data, const std::vector<core::Vec3>& buffer);
};

class PulseRayRenderer : public RayRenderer {
public:
    using RayRenderer::RayRenderer;
    void Sync(bool enabled, const PulseLaserWaveData& data, const std::vector<core::Vec3>& buffer,
              const core::Vec4& color);
};

} // namespace Tarvok::Battle::FrontEnd
