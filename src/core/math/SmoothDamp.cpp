/*
 * Moves a value towards a target like a critically damped spring, as a float or a vector. The
 * caller keeps velocity between calls, and each step reads and rewrites it.
 */
#include "core/math/SmoothDamp.h"

#include "core/math/Vector.h"

#include <algorithm>

namespace core {
namespace {

// The spring's decay over one step, a close polynomial fit of exp(-omega * dt).
float Decay(float omega, float deltaSeconds) {
    float x = omega * deltaSeconds;
    // At x = 1 this gives 1 / 2.715, about 0.368, matching exp(-1).
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed) {
    // The lower bound keeps omega finite when the smoothing time is zero or negative.
    smoothSeconds = std::max(0.0001f, smoothSeconds);
    if (deltaSeconds <= 0.0f) return current;
    float omega = 2.0f / smoothSeconds;
    float decay = Decay(omega, deltaSeconds);
    float maxChange = maxSpeed * smoothSeconds;
    // Limiting the gap limits the speed; a distant target is replaced by a nearer goal.
    float change = std::clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float pull = (velocity + omega * change) * deltaSeconds;
    // The pull must be computed from the old velocity before this overwrites it.
    velocity = (velocity - omega * pull) * decay;
    float output = goal + (change + pull) * decay;
    // Arriving early must not swing past the real target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed) {
    smoothSeconds = std::max(0.0001f, smoothSeconds);
    if (deltaSeconds <= 0.0f) return current;
    float omega = 2.0f / smoothSeconds;
    float decay = Decay(omega, deltaSeconds);
    // Clamping the length, not each component, preserves the direction of travel.
    Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothSeconds);
    Vec3 goal = current - change;
    Vec3 pull = (velocity + omega * change) * deltaSeconds;
    velocity = (velocity - omega * pull) * decay;
    Vec3 output = goal + (change + pull) * decay;
    // A positive dot product means the output has passed the target along the line of travel.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

} // namespace core
