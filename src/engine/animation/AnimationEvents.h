#pragma once
// What clip events call. A function registered by name runs first; otherwise the
// event goes to every component of the animated object through
// OnAnimationEvent. SetBoolTrue and SetBoolFalse are built in: they set the named
// parameter of the object's state animator.
#include <functional>
#include <string_view>

namespace engine {

class SceneObject;

class AnimationEvents {
public:
    using Handler = std::function<void(SceneObject& object, std::string_view argument)>;
    // Registered for the process; a reset restores the built-in ones only.
    static void Register(std::string_view function, Handler handler);
    static void Raise(SceneObject& object, std::string_view function, std::string_view argument);
};

} // namespace engine
