#pragma once
// A critically damped spring towards a moving target, for cameras and followers
// that must ease in without overshooting. The caller keeps the velocity between calls.
#include "core/Math.h"

#include <limits>

namespace core {

inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

// Moves `current` towards `target`, taking about `smoothSeconds` to get there, never
// faster than maxSpeed, over a step of `deltaSeconds`.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed = kUnlimitedSpeed);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed = kUnlimitedSpeed);

} // namespace core
