// The placement half of SceneObject: local values, world values through the
// parents, and conversions of points and directions between the two spaces.
#include "engine/scene/SceneObject.h"

#include "core/math/Rotation.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN: (6, 4, 2)
// by (2, 0, 1) gives (3, 0, 2).
core::Vec3 SafeDivide(const core::Vec3& a, const core::Vec3& b) {
    core::Vec3 r;
    for (int i = 0; i < 3; ++i)
        r[i] = b[i] == 0.0f ? 0.0f : a[i] / b[i];
    return r;
}

} // namespace

void SceneObject::SetLocalRotation(const core::Quat& rotation) {
    // Turning vectors by a quaternion and mat4_cast both expect unit length; another length would
    // distort the result.
    localRotation_ = core::Normalized(rotation);
}

core::Vec3 SceneObject::LocalEulerAngles() const { return core::ToEuler(localRotation_); }

void SceneObject::SetLocalEulerAngles(const core::Vec3& degrees) { localRotation_ = core::Euler(degrees); }

core::Vec3 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(const core::Vec3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

core::Quat SceneObject::Rotation() const {
    // The parent's rotation stands on the left, so the local rotation applies first and each
    // ancestor's after it.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetRotation(const core::Quat& rotation) {
    const core::Quat r = core::Normalized(rotation);
    // Solves world = parent * local for local: with the parent turned 90 degrees about y, a world
    // turn of 120 about y stores 30. Normalizing again keeps rounding errors from building up.
    localRotation_ = parent_ ? core::Normalized(glm::inverse(parent_->Rotation()) * r) : r;
}

core::Vec3 SceneObject::EulerAngles() const { return core::ToEuler(Rotation()); }

void SceneObject::SetEulerAngles(const core::Vec3& degrees) { SetRotation(core::Euler(degrees)); }

core::Vec3 SceneObject::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

core::Mat4 SceneObject::LocalMatrix() const {
    // Built as translation * rotation * scale, so a point is scaled first and moved last, matching
    // TransformPoint.
    core::Mat4 m = glm::translate(core::Mat4(1.0f), localPosition_);
    m = m * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

core::Mat4 SceneObject::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

core::Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

core::Vec3 SceneObject::TransformPoint(const core::Vec3& point) const {
    // With scale 2, a turn of 90 degrees about z and position (5, 0, 0), the point (1, 0, 0)
    // becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
    const core::Vec3 local = localRotation_ * (point * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

core::Vec3 SceneObject::InverseTransformPoint(const core::Vec3& point) const {
    // Undoes the outermost ancestor first, then this object's steps in reverse: (5, 2, 0) from the
    // example in TransformPoint returns to (1, 0, 0).
    const core::Vec3 p = parent_ ? parent_->InverseTransformPoint(point) : point;
    return SafeDivide(glm::inverse(localRotation_) * (p - localPosition_), localScale_);
}

core::Vec3 SceneObject::TransformDirection(const core::Vec3& direction) const {
    // Scale is left out, so the direction keeps its length.
    return Rotation() * direction;
}

core::Vec3 SceneObject::InverseTransformDirection(const core::Vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

core::Vec3 SceneObject::TransformVector(const core::Vec3& vector) const {
    // Like TransformPoint without the translation, so the result does not depend on where the
    // objects stand.
    const core::Vec3 local = localRotation_ * (vector * localScale_);
    return parent_ ? parent_->TransformVector(local) : local;
}

core::Vec3 SceneObject::InverseTransformVector(const core::Vec3& vector) const {
    const core::Vec3 v = parent_ ? parent_->InverseTransformVector(vector) : vector;
    return SafeDivide(glm::inverse(localRotation_) * v, localScale_);
}

core::Vec3 SceneObject::Forward() const { return Rotation() * core::Vec3(0.0f, 0.0f, 1.0f); }
core::Vec3 SceneObject::Right() const { return Rotation() * core::Vec3(1.0f, 0.0f, 0.0f); }
core::Vec3 SceneObject::Up() const { return Rotation() * core::Vec3(0.0f, 1.0f, 0.0f); }

void SceneObject::LookAt(const core::Vec3& target, const core::Vec3& up) {
    const core::Vec3 forward = target - Position();
    // A target at nearly the same position gives no usable direction, so the rotation stays as it
    // was.
    if (glm::length(forward) < 1e-6f) return;
    SetRotation(core::LookRotation(forward, up));
}

} // namespace engine
