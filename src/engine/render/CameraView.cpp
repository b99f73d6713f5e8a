/*
 * Builds the left-handed matrices a CameraView carries, with clip depth running from -1 to 1 for
 * both projections.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

core::Mat4 CameraView::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(glm::radians(fovYDegrees), aspect, nearPlane, farPlane);
}

core::Mat4 CameraView::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                    float farPlane) {
    return glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane);
}

// Builds the camera's placement, rotation first and then translation, and inverts it. A camera at
// (0, 0, -10) with no rotation sees the world origin at z = +10, in front of it.
core::Mat4 CameraView::ViewFrom(const core::Vec3& position, const core::Quat& rotation) {
    core::Mat4 toWorld = glm::translate(core::Mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(toWorld);
}

} // namespace engine
