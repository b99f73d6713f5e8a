// The placement half of SceneObject: local values, world values through the
// parents, and conversions of points and directions between the two spaces.
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// Degrees applied z, then x, then y: the right operand of a product applies first.
core::Quat FromEuler(const core::Vec3& degrees) {
    const core::Vec3 r = glm::radians(degrees);
    const core::Quat x = glm::angleAxis(r.x, core::Vec3(1.0f, 0.0f, 0.0f));
    const core::Quat y = glm::angleAxis(r.y, core::Vec3(0.0f, 1.0f, 0.0f));
    const core::Quat z = glm::angleAxis(r.z, core::Vec3(0.0f, 0.0f, 1.0f));
    return y * x * z;
}

core::Vec3 ToEuler(const core::Quat& q) {
    // m[column][row] of R = Ry * Rx * Rz; row 1, column 2 is -sin(x).
    const core::Mat3 m = glm::mat3_cast(q);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: put the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const core::Vec3 d = glm::degrees(core::Vec3(x, y, z));
    return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

core::Quat Normalised(const core::Quat& q) {
    const float length = glm::length(q);
    // The all-zero quaternion stands for no rotation.
    if (length < 1e-12f) return core::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    return q / length;
}

core::Vec3 SafeDivide(const core::Vec3& a, const core::Vec3& b) {
    core::Vec3 r;
    for (int i = 0; i < 3; ++i)
        r[i] = b[i] == 0.0f ? 0.0f : a[i] / b[i];
    return r;
}

} // namespace

void SceneObject::SetLocalRotation(const core::Quat& rotation) { localRotation_ = Normalised(rotation); }

core::Vec3 SceneObject::LocalEulerAngles() const { return ToEuler(localRotation_); }

void SceneObject::SetLocalEulerAngles(const core::Vec3& degrees) { localRotation_ = FromEuler(degrees); }

core::Vec3 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(const core::Vec3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

core::Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetRotation(const core::Quat& rotation) {
    const core::Quat r = Normalised(rotation);
    localRotation_ = parent_ ? Normalised(glm::inverse(parent_->Rotation()) * r) : r;
}

core::Vec3 SceneObject::EulerAngles() const { return ToEuler(Rotation()); }

void SceneObject::SetEulerAngles(const core::Vec3& degrees) { SetRotation(FromEuler(degrees)); }

core::Vec3 SceneObject::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

core::Mat4 SceneObject::LocalMatrix() const {
    core::Mat4 m = glm::translate(core::Mat4(1.0f), localPosition_);
    m = m * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

core::Mat4 SceneObject::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

core::Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

core::Vec3 SceneObject::TransformPoint(const core::Vec3& point) const {
    const core::Vec3 local = localRotation_ * (point * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

core::Vec3 SceneObject::InverseTransformPoint(const core::Vec3& point) const {
    const core::Vec3 p = parent_ ? parent_->InverseTransformPoint(point) : point;
    return SafeDivide(glm::inverse(localRotation_) * (p - localPosition_), localScale_);
}

core::Vec3 SceneObject::TransformDirection(const core::Vec3& direction) const {
    return Rotation() * direction;
}

core::Vec3 SceneObject::InverseTransformDirection(const core::Vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

core::Vec3 SceneObject::TransformVector(const core::Vec3& vector) const {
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
    if (glm::length(forward) < 1e-6f) return;
    const core::Vec3 f = glm::normalize(forward);
    core::Vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) right = glm::cross(core::Vec3(0.0f, 0.0f, 1.0f), f);
    right = glm::normalize(right);
    const core::Vec3 u = glm::cross(f, right);
    SetRotation(glm::quat_cast(core::Mat3(right, u, f)));
}

} // namespace engine
