#pragma once
// Records the motion of a scene object into curves, one key a frame where the object
// moved or turned enough since the last key: its local position into three curves
// and the y component of its local rotation (the quaternion's, not an angle).
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::Authoring {

class AnimationRecorderItem {
public:
    static constexpr float MIN_DIFF_DISTANCE = 0.025f;
    static constexpr float MIN_DIFF_SCALE = 0.025f;
    static constexpr float MIN_DIFF_ANGLE = 5.0f;

    AnimationRecorderItem(engine::SceneObject& object, std::string propertyName);

    void AddFrame(float time);

    // "localPosition.x", "localPosition.y", "localPosition.z", "localRotation.y".
    std::map<std::string, core::AnimationCurve> Properties;
    std::string PropertyName;

private:
    core::Weak<engine::SceneObject> _animationObject;
    std::optional<core::Vec3> _lastPosition;
    std::optional<core::Vec3> _lastScale;
    std::optional<core::Quat> _lastRotation;
};

} // namespace Tarvok::Battle::Authoring
