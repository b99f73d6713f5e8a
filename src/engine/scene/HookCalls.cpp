/*
 * Wraps calls into component hooks so that a failing hook ends there and its caller carries on.
 * The single-component entry points go straight through Guarded, with Run picking the hook from
 * the frame stage. The object-wide events go through ForEachComponent, which guards each component
 * separately. Both paths depend on one process-wide switch that SceneManager turns off during its
 * reset and teardown.
 */
#include "engine/scene/HookCalls.h"

#include "core/Log.h"
#include "engine/scene/RefSnapshot.h"
#include "engine/scene/SceneObject.h"

#include <exception>

namespace engine {
namespace {

bool gEnabled = true;

template <class F>
void Guarded(F&& call) {
    // Tested at each call, so a hook that turns the switch off also stops the remaining components
    // of a running event.
    if (!gEnabled) return;
    try {
        call();
    } catch (const std::exception& e) {
        core::Log::Exception(e);
    } catch (...) {
        core::Log::Error("A component hook threw something that is not an exception");
    }
}

template <class F>
void ForEachComponent(SceneObject& object, F&& call) {
    // The snapshot lets a hook add or remove components without upsetting the loop. IsAlive is
    // asked just before each call, so a component that an earlier hook removed is skipped, and one
    // added meanwhile misses this event.
    for (const core::Ref<Component>& c : RefSnapshot<Component>(object.Components()))
        if (c->IsAlive()) Guarded([&] { call(*c); });
}

} // namespace

void HookCalls::SetEnabled(bool enabled) { gEnabled = enabled; }
bool HookCalls::Enabled() { return gEnabled; }

void HookCalls::Run(Component& c, FrameHook hook) {
    Guarded([&] {
        switch (hook) {
        case FrameHook::FixedUpdate:
            c.FixedUpdate();
            break;
        case FrameHook::Update:
            c.Update();
            break;
        case FrameHook::Animate:
            c.Animate();
            break;
        case FrameHook::LateUpdate:
            c.LateUpdate();
            break;
        case FrameHook::Simulate:
            c.Simulate();
            break;
        }
    });
}

void HookCalls::Awake(Component& c) {
    Guarded([&] { c.Awake(); });
}
void HookCalls::OnEnable(Component& c) {
    Guarded([&] { c.OnEnable(); });
}
void HookCalls::Start(Component& c) {
    Guarded([&] { c.Start(); });
}
void HookCalls::OnDisable(Component& c) {
    Guarded([&] { c.OnDisable(); });
}
void HookCalls::OnDestroy(Component& c) {
    Guarded([&] { c.OnDestroy(); });
}

void HookCalls::ParticleSystemStopped(SceneObject& object) {
    ForEachComponent(object, [](Component& c) { c.OnParticleSystemStopped(); });
}

void HookCalls::VisibilityChanged(SceneObject& object, bool visible) {
    ForEachComponent(object, [&](Component& c) {
        if (visible)
            c.OnBecameVisible();
        else
            c.OnBecameInvisible();
    });
}

void HookCalls::StateEntered(SceneObject& object, StateAnimator& animator, std::string_view state) {
    ForEachComponent(object, [&](Component& c) { c.OnStateEntered(animator, state); });
}

void HookCalls::AnimationEvent(SceneObject& object, std::string_view function, std::string_view argument) {
    ForEachComponent(object, [&](Component& c) { c.OnAnimationEvent(function, argument); });
}

} // namespace engine
