/*
 * Creates the line objects of a beam and moves them to match the beam data passed in. The base
 * constructor copies the owner's templates and looks up the line renderers; each subclass's Sync
 * then writes points and colours through Line and GlowLine. The handles are weak, so the accessors
 * can give null and each use tests for it.
 */
#include "presentation/battleview/rays/RayRenderer.h"

#include "core/math/Rotation.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/rays/RayWeaponEmitterView.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::FrontEnd {
namespace {

// The strong reference ends with this call and only a weak handle leaves, so the copy lives on
// only while something else holds it. A null template gives an empty handle.
core::Weak<engine::SceneObject> Copy(engine::Template* source, engine::SceneObject& parent) {
    if (!source) return {};
    core::Ref<engine::SceneObject> copy = engine::Instantiate(*source, &parent);
    return copy.Get();
}

void SetPoints(engine::LineRenderer* line, const std::vector<core::Vec3>& buffer, int count) {
    if (!line) return;
    // Keeps the loop inside the buffer: a count of 9 with 6 points draws 6, and a negative count
    // draws none.
    count = std::clamp(count, 0, static_cast<int>(buffer.size()));
    line->SetPositionCount(count);
    for (int i = 0; i < count; ++i)
        line->SetPosition(i, buffer[static_cast<size_t>(i)]);
}

} // namespace

RayRenderer::RayRenderer(RayWeaponEmitterView& owner)
    : _owner(&owner) {
    engine::SceneObject& parent = owner.Owner();
    _lineGO = Copy(owner.RayObj(), parent);
    _hitEffectGO = Copy(owner.HitEffectObj(), parent);
    _lightGO = Copy(owner.GlowRayObj(), parent);
    TakeRenderers();
    _hitEffectTransform = _hitEffectGO;
}

// Has to follow every change of the line or glow object, because the renderers kept here belong to
// the earlier copies. An empty object handle gives a null renderer.
void RayRenderer::TakeRenderers() {
    engine::SceneObject* line = _lineGO.Get();
    engine::SceneObject* glow = _lightGO.Get();
    _lineRenderer = line ? line->GetComponentInChildren<engine::LineRenderer>(true) : nullptr;
    _glowLineRenderer = glow ? glow->GetComponentInChildren<engine::LineRenderer>(true) : nullptr;
}

// Swaps the ray and its glow but keeps the hit effect. A level without one of the prefabs leaves
// that line empty, and later Sync calls skip it.
void RayRenderer::ChangeRay(const RayEffectLevel& level) {
    if (engine::SceneObject* line = _lineGO.Get()) engine::Destroy(*line);
    if (engine::SceneObject* glow = _lightGO.Get()) engine::Destroy(*glow);
    engine::SceneObject& parent = _owner->Owner();
    _lineGO = Copy(level._rayPrefab.Get(), parent);
    _lightGO = Copy(level._lightRayPrefab.Get(), parent);
    TakeRenderers();
}

engine::LineRenderer* RayRenderer::Line() const { return _lineRenderer.Get(); }
engine::LineRenderer* RayRenderer::GlowLine() const { return _glowLineRenderer.Get(); }
engine::SceneObject* RayRenderer::HitEffect() const { return _hitEffectTransform.Get(); }

void StraightRayRenderer::Sync(const core::Vec3& start, const core::Vec2& point) {
    // The 2D point lies in the horizontal plane: its y becomes the world z, and the height is
    // taken from the start.
    const core::Vec3 end(point.x, start.y, point.y);
    // A sideways lean of 5 gives 1 - 5 / 20 = 0.75; a lean of 20 or more to either side gives 0.
    const float alpha = std::clamp(1.0f - std::abs(point.x - start.x) / kConeRadius, 0.0f, 1.0f);
    for (engine::LineRenderer* line : {Line(), GlowLine()}) {
        if (!line) continue;
        line->SetPositions({start, end});
        if (engine::Material* own = line->OwnMaterial()) {
            // A line material without a ray colour of its own leaves the line's colours as they are.
            const int rayColour = engine::PropertyId("_ovColor");
            core::Vec4 color = own->FindValue(rayColour) || own->HasProperty(rayColour)
                                   ? own->GetColor(rayColour)
                                   : core::Vec4(1.0f);
            color.a = alpha;
            own->SetMainColor(color);
        }
    }
    if (engine::SceneObject* hit = HitEffect()) {
        hit->SetPosition(end);
        const core::Vec3 back = start - end;
        // A beam of almost no length has no direction to normalise, so the hit effect keeps its
        // last rotation.
        if (glm::dot(back, back) > 1e-12f) hit->SetRotation(core::LookRotation(glm::normalize(back)));
    }
}

void FlexableRayRenderer::Sync(const FlexLaserData& data, const std::vector<core::Vec3>& buffer) {
    // A chain of segments has one more point than segments: 4 segments need 5 points.
    SetPoints(Line(), buffer, data.ActiveSegments + 1);
    SetPoints(GlowLine(), buffer, data.ActiveSegments + 1);
}

void PulseRayRenderer::Sync(bool enabled, const PulseLaserWaveData& data,
                            const std::vector<core::Vec3>& buffer, const core::Vec4& color) {
    for (engine::LineRenderer* line : {Line(), GlowLine()}) {
        if (!line) continue;
        line->SetEnabled(enabled);
        if (enabled) {
            SetPoints(line, buffer, data.ActiveSegments + 1);
            // Built from the start colour on each call, so the added colour does not pile up from
            // frame to frame.
            line->endColor = line->startColor + color;
        } else {
            line->endColor = line->startColor;
        }
    }
}

} // namespace Tarvok::Battle::FrontEnd
