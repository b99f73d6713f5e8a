/*
 * Keeps one process-wide table from function name to handler and sends each clip event through it.
 * A handler that is found takes the event alone; only names without one reach the object's
 * components. Registering a name again replaces its handler, built-in ones included.
 */
#include "engine/animation/AnimationEvents.h"

#include "core/Statics.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/HookCalls.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, AnimationEvents::Handler, std::less<>>& Handlers() {
    static std::map<std::string, AnimationEvents::Handler, std::less<>> handlers;
    return handlers;
}

void SetBool(SceneObject& object, std::string_view parameter, bool value) {
    // An object without a state animator ignores the event.
    if (StateAnimator* animator = object.GetComponent<StateAnimator>()) animator->SetBool(parameter, value);
}

void AddBuiltIns() {
    Handlers()["SetBoolTrue"] = [](SceneObject& o, std::string_view p) { SetBool(o, p, true); };
    Handlers()["SetBoolFalse"] = [](SceneObject& o, std::string_view p) { SetBool(o, p, false); };
}

const core::ResetHook kReset([] {
    Handlers().clear();
    AddBuiltIns();
});

} // namespace

void AnimationEvents::Register(std::string_view function, Handler handler) {
    // The built-ins must go in before the first entry, since a table that is no longer empty is
    // not filled again.
    if (Handlers().empty()) AddBuiltIns();
    Handlers()[std::string(function)] = std::move(handler);
}

void AnimationEvents::Raise(SceneObject& object, std::string_view function, std::string_view argument) {
    if (Handlers().empty()) AddBuiltIns();
    auto it = Handlers().find(function);
    if (it != Handlers().end()) {
        // Runs a copy, because the handler may register its own name again and so replace the
        // stored function during the call.
        Handler handler = it->second;
        handler(object, argument);
        return;
    }
    HookCalls::AnimationEvent(object, function, argument);
}

} // namespace engine
