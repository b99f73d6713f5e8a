/*
 * Steps an object's state through its timed activities and turns vectors about the vertical axis.
 * StartState clears the progress, and UpdateState then spends each tick on the current activity,
 * its clip, the heading and the trajectory. Both reach the activity through CurrentActivity, which
 * may change the index, the queue or Finished.
 */
#include "apart/netcore/world/ObjectState.h"

#include <cmath>

namespace Tarvok::Core::Battle {

// At 90 degrees (0, 0, 1) becomes (1, 0, 0); y is left alone.
core::Vec3 RotateY(core::Vec3 v, float degrees) {
    const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

core::Vec2 RotateXZ(core::Vec2 v, float degrees) {
    const core::Vec3 turned = RotateY({v.x, 0, v.y}, degrees);
    return {turned.x, turned.z};
}

void ObjectStateQueue::Active(bool value) {
    // Only the change from off to on rewinds, so repeating true lets the clip run on.
    if (value && !active_ && Clip) Clip->CurrentTime = 0;
    active_ = value;
}

ObjectStateQueue& BaseObjectState::CurrentActivity() {
    // An empty queue gains a default activity, so the returned reference has an element to name.
    if (Activities.empty()) Activities.emplace_back();
    if (currentActivityIndex < 0) currentActivityIndex = 0;
    if (currentActivityIndex >= static_cast<int>(Activities.size())) {
        if (Looped)
            currentActivityIndex = 0;
        else {
            Finished = true;
            return Activities.front();
        }
    }
    return Activities[static_cast<size_t>(currentActivityIndex)];
}

const AnimationKeyFrame& BaseObjectState::ActiveKeyFrame() {
    return CurrentActivity().Clip->ActiveKeyFrame();
}

void BaseObjectState::StartState() {
    currentActivityTimer = 0;
    currentActivityIndex = 0;
    Finished = false;
    const ObjectStateQueue& activity = CurrentActivity();
    if (activity.Clip && !activity.Clip->SceneClipName.empty() && PlaySceneAnimation)
        PlaySceneAnimation(activity.Clip->SceneClipName);
}

void BaseObjectState::UpdateState(float dt) {
    ObjectStateQueue& activity = CurrentActivity();
    // The tick that finds the time spent only switches, adding no dt: with Duration 1 and dt 0.4
    // the fourth call moves on.
    if (currentActivityTimer >= activity.Duration) {
        currentActivityTimer = 0;
        if (++currentActivityIndex >= static_cast<int>(Activities.size())) currentActivityIndex = 0;
    } else {
        currentActivityTimer += dt;
        if (activity.Clip) {
            activity.Clip->CurrentTime += dt;
            if (activity.Clip->CurrentFrame() > activity.Clip->MaxFrameIndex() && activity.LoopAnimation)
                activity.Clip->CurrentTime = 0;
        }
    }
    angle += AngleSpeed * dt;
    Direction = RotateY(Direction, angle);
    if (currentActivityIndex >= 0 && currentActivityIndex < static_cast<int>(Activities.size())) {
        // Looked up again, since the index may just have moved past `activity`.
        const ObjectStateQueue& now = Activities[static_cast<size_t>(currentActivityIndex)];
        if (now.Traectory.KeysCount() > 0) {
            TraectoryPosition.x = now.Traectory.Evaluate(currentActivityTimer) * now.TraectoryScale;
            TraectoryPosition.y = currentActivityTimer * Speed * now.TraectoryScale;
        }
    }
}

} // namespace Tarvok::Core::Battle
