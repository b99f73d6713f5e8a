/*
 * Samples a scene object's local position and rotation and adds curve keys only when they differ
 * enough from the last recorded ones. Position and rotation are judged separately, so a frame may
 * add keys for both, one or neither.
 */
#include "domain/authoring/AnimationRecorderItem.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::Authoring {

namespace {
constexpr const char* kX = "localPosition.x";
constexpr const char* kY = "localPosition.y";
constexpr const char* kZ = "localPosition.z";
constexpr const char* kRotationY = "localRotation.y";

// The angle between two rotations in degrees; 0 for all but equal ones.
float AngleBetween(const core::Quat& a, const core::Quat& b) {
    // A quaternion and its negation are the same rotation, hence the absolute value below; the cap
    // at 1 keeps rounding from pushing acos out of its domain.
    const float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (dot > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(std::fabs(dot), 1.0f)) * 57.29578f;
}
} // namespace

AnimationRecorderItem::AnimationRecorderItem(engine::SceneObject& object, std::string propertyName)
    : PropertyName(std::move(propertyName))
    , _animationObject(&object) {
    for (const char* name : {kX, kY, kZ, kRotationY})
        Properties[name] = core::AnimationCurve();
}

void AnimationRecorderItem::AddFrame(float time) {
    const engine::SceneObject* object = _animationObject.Get();
    // The object is held weakly; once it is gone, frames add nothing and the recorded keys stay.
    if (!object) return;
    const core::Vec3 position = object->LocalPosition();
    if (!_lastPosition || glm::distance(position, *_lastPosition) > MIN_DIFF_DISTANCE) {
        Properties[kX].AddKey(time, position.x);
        Properties[kY].AddKey(time, position.y);
        Properties[kZ].AddKey(time, position.z);
        // The reference moves only when a key is written, so slow drift adds up: steps of 0.01 in
        // one direction give a key on the third, at 0.03.
        _lastPosition = position;
    }
    const core::Quat rotation = object->LocalRotation();
    // The whole rotation is compared, so a turn about another axis also adds a key to the y curve.
    if (!_lastRotation || AngleBetween(*_lastRotation, rotation) > MIN_DIFF_ANGLE) {
        Properties[kRotationY].AddKey(time, rotation.y);
        _lastRotation = rotation;
    }
}

} // namespace Tarvok::Battle::Authoring
