#pragma once
// The game's vector types: GLM, left-handed, y up, +z forward, 32-bit floats.
// Helpers with the game's own conventions (Euler order, look rotation and so on)
// live beside these in core/.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace core {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

} // namespace core
