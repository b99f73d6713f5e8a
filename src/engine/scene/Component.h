#pragma once
// The base of every behaviour attached to a scene object. Hooks run in a fixed life
// cycle: Awake when the object is first active in a scene, OnEnable/OnDisable as it
// is shown and hidden, Start once before its first update, then the per-frame hooks,
// and OnDestroy when it goes. The object owns its components; the link back is
// cleared when the object lets go.
#include "core/Ref.h"
#include "core/fields/FieldOps.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/SceneClock.h"

#include <cstdint>
#include <string_view>

namespace engine {

class SceneObject;
class StateAnimator;

// The per-frame hooks, in the order a frame runs them.
enum class FrameHook : uint8_t { FixedUpdate, Update, Animate, LateUpdate, Simulate };

class Component : public core::Object {
public:
    Component() = default;

    // The object this component is attached to; throws NullReference once detached.
    SceneObject& Owner() const;
    SceneObject* OwnerOrNull() const { return owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enableCalled_; }
    // False once the component (or its object) has been destroyed.
    bool IsAlive() const { return !destroyed_ && !IsRemoved(); }
    bool HasStarted() const { return started_; }

    // A detached copy with the same field values; ComponentOf provides it.
    virtual core::Ref<Component> Clone() const = 0;
    // Points references to objects of a copied tree at their copies.
    virtual void RemapReferences(const ReferenceMap& map) { (void)map; }

protected:
    // Copies the enabled flag (and which hooks its type leaves empty) only: the copy
    // starts its own life cycle.
    Component(const Component& other)
        : core::Object()
        , enabled_(other.enabled_)
        , unusedHooks_(other.unusedHooks_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Events sent to every component of an object.
    virtual void OnParticleSystemStopped() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnStateEntered(StateAnimator& animator, std::string_view state) {
        (void)animator;
        (void)state;
    }
    // A clip event whose function has no registered handler.
    virtual void OnAnimationEvent(std::string_view function, std::string_view argument) {
        (void)function;
        (void)argument;
    }

    const SceneClock& Time() const;
    // Stops the frame calling a stage this component overrides but will never again
    // need (a sprite of one frame has nothing to animate), for the rest of its life.
    void LeaveStage(FrameHook hook) { MarkHookUnused(hook); }

    void OnRemove() override;
    void OnRelease() override;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class HookCalls;
    friend class TreeCopy;

    // The per-frame hooks. A component overrides those it needs; the defaults here note
    // that the hook does nothing for this component, so the frame stops calling it, as
    // thousands of shots would otherwise cost five empty calls each a frame. Being
    // private, an override cannot call them.
    virtual void FixedUpdate() { MarkHookUnused(FrameHook::FixedUpdate); }
    virtual void Update() { MarkHookUnused(FrameHook::Update); }
    // Engine systems (animators, clip players) step here, after every Update.
    virtual void Animate() { MarkHookUnused(FrameHook::Animate); }
    virtual void LateUpdate() { MarkHookUnused(FrameHook::LateUpdate); }
    // Effects (particles, trails) step last, once everything has moved.
    virtual void Simulate() { MarkHookUnused(FrameHook::Simulate); }
    void MarkHookUnused(FrameHook hook) {
        unusedHooks_ |= static_cast<uint8_t>(1u << static_cast<int>(hook));
    }
    bool HookUsed(FrameHook hook) const { return (unusedHooks_ & (1u << static_cast<int>(hook))) == 0; }

    // Brings the hooks in line with the component's and its object's state.
    void Refresh();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    uint8_t unusedHooks_ = 0;
};

// Gives a component type its Clone through its copy constructor. A type with a
// field table (kFields) also gets its references remapped from the table; others
// override RemapReferences.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    core::Ref<Component> Clone() const override {
        return core::Make<Derived>(static_cast<const Derived&>(*this));
    }
    void RemapReferences(const ReferenceMap& map) override {
        Base::RemapReferences(map);
        if constexpr (core::HasFields<Derived>)
            core::RemapRefs(static_cast<Derived&>(*this), [&map](core::Object* original) {
                core::Object* copy = map.Find(original);
                return copy ? copy : original;
            });
    }
};

} // namespace engine
