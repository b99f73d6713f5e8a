/*
 * Adds up an object's movement between updates and calls MoveTo after each change. StartAction has
 * to run first, as it sets the starting position and brings the base direction to unit length.
 */
#include "presentation/battleview/procedural/Curvimeter.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void Curvimeter::PauseResumeAction(bool pause) {
    if (_rootTransform && OwnerOrNull()) FrontOnlyComponent::PauseResumeAction(pause);
}

// Without a root, relative mode falls back to world positions.
bool Curvimeter::Relative() const { return _calculationMode == TweenerType::Relative && _rootTransform; }

core::Vec3 Curvimeter::Measured() const {
    const core::Vec3 world = Owner().Position();
    return Relative() ? _rootTransform.Get()->InverseTransformPoint(world) : world;
}

void Curvimeter::StartAction() {
    _summaryPath = 0.0f;
    // In relative mode the root's forward direction replaces the configured one.
    if (Relative()) _baseDirection = _rootTransform.Get()->Forward();
    _oldPosition = Measured();
    const float length = glm::length(_baseDirection);
    _baseDirection = length > 1e-6f ? _baseDirection / length : core::Vec3(0.0f);
}

void Curvimeter::UpdateAction() {
    const core::Vec3 current = Measured();
    _delta = _oldPosition - current;
    // An object at rest adds nothing and skips MoveTo, though _delta is already zero by then.
    if (glm::dot(_delta, _delta) <= 0.0f) return;
    _summaryPath += _mode == ECurvimeterMode::ecm_Additive ? AdditiveMode(_delta) : ProjectionMode(_delta);
    _oldPosition = current;
    MoveTo();
}

float Curvimeter::ProjectionMode(const core::Vec3& delta) const {
    // With no base direction the full length counts, as in additive mode.
    if (glm::dot(_baseDirection, _baseDirection) <= 0.0f) return glm::length(delta);
    return glm::dot(_baseDirection, Owner().InverseTransformDirection(delta));
}

float Curvimeter::Projection() const {
    return glm::dot(_baseDirection, Owner().InverseTransformDirection(_delta));
}

// Without a base direction the whole movement is returned, whereas Projection gives zero.
core::Vec3 Curvimeter::ProjectedDelta() const {
    if (glm::dot(_baseDirection, _baseDirection) <= 0.0f) return _delta;
    return _baseDirection * Projection();
}

} // namespace Tarvok::Battle::FrontEnd
