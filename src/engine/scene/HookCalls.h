#pragma once
// Calls component hooks with a guard: an exception from one hook is logged and the
// next hook still runs. Systems that raise component events (particles, animators,
// visibility) go through here.
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class SceneObject;

class HookCalls {
public:
    // Off while the process-wide state is reset: objects then go without hooks.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static void Run(Component& component, FrameHook hook);
    static void Awake(Component& component);
    static void OnEnable(Component& component);
    static void Start(Component& component);
    static void OnDisable(Component& component);
    static void OnDestroy(Component& component);

    static void ParticleSystemStopped(SceneObject& object);
    static void VisibilityChanged(SceneObject& object, bool visible);
    static void StateEntered(SceneObject& object, StateAnimator& animator, std::string_view state);
    static void AnimationEvent(SceneObject& object, std::string_view function, std::string_view argument);
};

} // namespace engine
