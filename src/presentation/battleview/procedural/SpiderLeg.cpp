/*
 * Keeps a foot planted in the world while the body moves, and bends the leg to reach it.
 * StartAction checks the parts, measures the bones and plants the foot. Each update then moves the
 * step zone with the body and either holds the foot or carries it along a step, and SolveBones
 * aims the hinge and both bones at the resulting point. A leg that fails the check at the start is
 * left alone by the updates.
 */
#include "presentation/battleview/procedural/SpiderLeg.h"

#include "core/Log.h"
#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr float kMinTransitionSeconds = 0.01f;
constexpr float kDegreesPerRadian = 57.296f;
// The step lands this share of the zone's radius ahead of its centre.
constexpr float kStepReach = 0.75f;

core::Vec3 Normalized(const core::Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : core::Vec3(0.0f);
}
} // namespace

engine::SceneObject& SpiderLeg::GetRootBody() {
    engine::SceneObject* body = _body.Get();
    return body ? *body : Owner();
}

void SpiderLeg::StartAction() {
    engine::SceneObject* hinge = _hinge.Get();
    engine::SceneObject* nearBone = _nearBone.Get();
    engine::SceneObject* farBone = _farBone.Get();
    // The lower bound on the duration also keeps the time scale finite, at about 100 per second at
    // most.
    _configured = hinge && nearBone && farBone && _transitionDuration >= kMinTransitionSeconds;
    if (!_configured) {
        core::Log::Warning("Leg not configured");
        return;
    }
    _distanceSquare = _radius * _radius;
    _transitionTimeScale = 1.0f / _transitionDuration;
    _stepZoneCenter = GetRootBody().TransformPoint(_offset);
    const core::Vec3 foot = farBone->TransformPoint({0.0f, 0.0f, _farBoneLength});
    _stepPoint = ProjectPointToStepPlane(foot, _stepZoneCenter);
    // The near bone's joint sits this far from the hinge (along z, up y); the far bone
    // hangs from the near one at the near bone's length.
    _nearBoneOffset = {nearBone->LocalPosition().z, nearBone->LocalPosition().y};
    _nearBoneLength = glm::length(farBone->LocalPosition());
    _currentState = State::Stay;
    _transitionProgress = 0.0f;
}

core::Vec3 SpiderLeg::ProjectPointToStepPlane(const core::Vec3& point, const core::Vec3& zoneCenter) {
    return {point.x, zoneCenter.y, point.z};
}

void SpiderLeg::StartTrasitionTo(const core::Vec3& point) {
    _transitionStart = _stepPoint;
    _transitionEnd = point;
    _transitionProgress = 0.0f;
    _currentState = State::Transition;
}

void SpiderLeg::UpdateAction() {
    // The parts are weak references and can vanish after the start; SolveBones dereferences them
    // without a check of its own.
    if (!_configured || !_hinge || !_nearBone || !_farBone) return;
    const core::Vec3 center = GetRootBody().TransformPoint(_offset);
    _moveDirection = center - _stepZoneCenter;
    _stepZoneCenter = center;
    if (_currentState == State::Stay) {
        // The planted foot needs solving too, because the body moves over it.
        SolveBones();
        const core::Vec3 away = _stepPoint - _stepZoneCenter;
        // Squared lengths are compared to avoid a root: with a radius of 5, a step starts beyond
        // 25. It then aims 3.75 ahead of the centre, or at the centre itself if the zone did not
        // move this frame.
        if (glm::dot(away, away) > _distanceSquare)
            StartTrasitionTo(_stepZoneCenter + Normalized(_moveDirection) * _radius * kStepReach);
        return;
    }
    _transitionProgress += Time().deltaSeconds * _transitionTimeScale;
    if (_transitionProgress >= 1.0f) {
        _currentState = State::Stay;
        _transitionProgress = 1.0f;
        _stepPoint = _transitionEnd;
    }
    const float p = _transitionProgress;
    const float c = std::clamp(p, 0.0f, 1.0f);
    _stepPoint = _transitionStart + (_transitionEnd - _transitionStart) * c;
    // The lift rises and falls evenly and peaks at half of _stepHeight: a height of 1 gives 0.5 at
    // mid-step and 0 at the end, so the foot lands level with its target.
    _stepPoint.y += _stepHeight * (p < 0.5f ? p : 1.0f - p);
    SolveBones();
}

void SpiderLeg::SolveBones() {
    engine::SceneObject& hinge = *_hinge.Get();
    const core::Vec3 d = _stepPoint - hinge.Position();
    const core::Vec3 inBody = GetRootBody().InverseTransformDirection(d);
    const core::Vec3 flat{inBody.x, 0.0f, inBody.z};
    // A foot straight above or below the hinge gives no heading, so the last one is kept.
    if (glm::dot(flat, flat) > 1e-8f) hinge.SetLocalRotation(core::LookRotation(flat));

    // Taken after the hinge has turned, so the foot lies in the hinge's y/z plane and the rest can
    // be solved in two dimensions.
    const core::Vec3 t = hinge.InverseTransformDirection(d);
    const float l1 = _nearBoneLength;
    const float l2 = _farBoneLength;
    const float ox = _nearBoneOffset.x;
    const float oy = _nearBoneOffset.y;
    const float tz = t.z - ox;
    const float ty = t.y - oy;
    const float c = std::sqrt(tz * tz + ty * ty);
    // A foot at the joint itself gives no direction to bend towards.
    if (c < 1e-5f) return;
    // Distance from the joint, along the line to the foot, at which the knee stands off sideways
    // by h. Two bones of 5 and a foot 8 away give x = 4 and h = 3.
    const float x = (l1 * l1 - l2 * l2 + c * c) / (2.0f * c);
    // A foot out of reach makes the difference negative: bones of 5 and a distance of 12 give x =
    // 6 and 25 - 36. The floor of 0 then leaves the leg straight.
    const float h = std::sqrt(std::max(l1 * l1 - x * x, 0.0f));
    const float ky = oy + tz * h / c + ty * x / c;
    const float kz = ox + tz * x / c - ty * h / c;
    const float a1 = std::atan2(ky, kz);
    const float a2 = std::atan2(ty - ky, tz - kz);
    _nearBone.Get()->SetLocalRotation(core::Euler(a1 * -kDegreesPerRadian, 0.0f, 0.0f));
    _farBone.Get()->SetLocalRotation(core::Euler((a2 - a1) * -kDegreesPerRadian, 0.0f, 0.0f));
}

} // namespace Tarvok::Battle::FrontEnd
