#pragma once
// An object's state: a queue of timed activities, each playing a clip and maybe
// following a trajectory, with the speed, turn and direction the object moves by.
// States and activities are values the object owns; each activity owns its clip.
#include "apart/netcore/world/AnimationClip.h"
#include "framework/math/Hermite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Core::Battle {

class ObjectStateQueue {
public:
    bool Active() const { return active_; }
    // Switching on rewinds the clip.
    void Active(bool value);

    float Duration = 1;
    std::shared_ptr<TarvokAnimationClip> Clip = std::make_shared<TarvokAnimationClip>();
    bool LoopAnimation = true;
    Nimbra::Common::HermiteSpline Traectory;
    float TraectoryScale = 1;

private:
    bool active_ = false;
};

class BaseObjectState {
public:
    // Normalises the index first: negative gives 0; past the end wraps when looped and
    // otherwise marks the state finished (and gives the first activity).
    ObjectStateQueue& CurrentActivity();
    const AnimationKeyFrame& ActiveKeyFrame();
    void StartState();
    void UpdateState(float dt);

    std::string StateName = "DefaultState";
    int StateID = 0;
    bool Looped = true;
    float Speed = 1;
    float angle = 0;
    float AngleSpeed = 1;
    core::Vec3 Direction{0, 0, 1};
    core::Vec2 TraectoryPosition{0};
    bool Finished = false;
    std::vector<ObjectStateQueue> Activities;
    float currentActivityTimer = 0;
    int currentActivityIndex = 0;
    std::function<void(const std::string&)> PlaySceneAnimation;
};

// The rotation about the vertical axis: a positive angle turns +z toward +x.
core::Vec3 RotateY(core::Vec3 v, float degrees);
core::Vec2 RotateXZ(core::Vec2 v, float degrees);

} // namespace Tarvok::Core::Battle
