/*
 * Declares the effects as components whose public members are listed in kFields tables, while
 * running state stays private and out of those tables. Hit effects react through ObjectHitted and
 * destruction effects through ObjectDestroyed, both called with the destroyable view. CustomStart
 * and UpdateEffect are reached through the Effect base, which forwards the engine's start and
 * per-frame calls to them.
 */
#pragma once
// Effects that change the entity's own objects: a timed sequence of animator flags
// after each hit, material swaps on destruction (lit for the entity's light),
// objects switched on or off on destruction, and designer-bound reactions to a hit
// or a destruction.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/animation/StateAnimator.h"
#include "engine/render/Material.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/battleview/effects/Effect.h"
#include "presentation/battleview/interact/SceneEventList.h"
#include "presentation/battleview/pause/IPausable.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class EntityView;

// One step of a hit sequence: the animator bool to set, the value to give it and when.
struct SetFlagAction {
    std::string _flagName;
    // Seconds since the hit, not since the step before; steps at 0.2 and 0.5 fire about 0.3 apart.
    float _timeDelay = 0.0f;
    bool _value = false;
    const std::string& FlagName() const { return _flagName; }
    float TimeDelay() const { return _timeDelay; }
    bool Value() const { return _value; }
    static constexpr auto kFields = core::Fields(core::Field("_flagName", &SetFlagAction::_flagName),
                                                 core::Field("_timeDelay", &SetFlagAction::_timeDelay),
                                                 core::Field("_value", &SetFlagAction::_value));
};

// Plays its list of flag changes once per hit. The sequence advances only in UpdateEffect, so it
// needs the per-frame call to make progress.
class HitEffect_Animated : public engine::ComponentOf<HitEffect_Animated, HitEffect>, public IPausable {
public:
    void ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) override;
    // Pausing freezes the elapsed time and the position, and resuming carries on from there. A hit
    // that arrives during a pause still rewinds the sequence, which then starts on resume.
    void PauseResumeAction(bool pause) override { _isPaused = pause; }
    void CustomStart() override;
    void UpdateEffect(float deltaTime) override;
    // True from a hit until the last action has fired, including while paused.
    bool Running() const { return _objectHitted; }

    core::Weak<engine::StateAnimator> _animator;
    // Sorted by delay in CustomStart. An action added later out of order would wait behind those
    // before it, and the list must not shrink during a sequence because the index is used
    // directly.
    std::vector<SetFlagAction> _flagActions;
    static constexpr auto kFields =
        core::Fields(core::Field("_animator", &HitEffect_Animated::_animator),
                     core::Field("_flagActions", &HitEffect_Animated::_flagActions));

private:
    bool _isPaused = false;
    bool _objectHitted = false;
    // Time since the latest hit; it stands still while paused or idle.
    float _hittedDelay = 0.0f;
    // The next action to fire; valid as an index only while _objectHitted is set and the list is
    // not empty.
    size_t _currentActionIndex = 0;
};

// Pairs a renderer with the material it gets on destruction. The renderer is held weakly, so a
// binding does not keep it alive.
struct MaterialBinding {
    core::Weak<engine::Renderer> _target;
    core::Ref<engine::Material> _material;
    // The entity supplies the light and position for BRDF materials. With a null entity those are
    // left unapplied, while other materials are still set.
    void Apply(EntityView* entity) const;
    static constexpr auto kFields = core::Fields(core::Field("_target", &MaterialBinding::_target),
                                                 core::Field("_material", &MaterialBinding::_material));
};

// Applies its bindings in list order, so if two name the same renderer, the later one that takes
// effect wins.
class DestroyEffect_ChangeMaterial : public engine::ComponentOf<DestroyEffect_ChangeMaterial, DestroyEffect> {
public:
    void ObjectDestroyed(DestroyableView& view) override;
    std::vector<MaterialBinding> _bindings;
    static constexpr auto kFields =
        core::Fields(core::Field("_bindings", &DestroyEffect_ChangeMaterial::_bindings));
};

class DestroyEffect_DisableObjects : public engine::ComponentOf<DestroyEffect_DisableObjects, DestroyEffect> {
public:
    // Switches the listed objects on, even if the template had them off.
    void CustomStart() override;
    void ObjectDestroyed(DestroyableView& view) override;
    std::vector<core::Weak<engine::SceneObject>> _objectsToDeactivate;
    static constexpr auto kFields = core::Fields(
        core::Field("_objectsToDeactivate", &DestroyEffect_DisableObjects::_objectsToDeactivate));
};

class DestroyEffect_EnableObjects : public engine::ComponentOf<DestroyEffect_EnableObjects, DestroyEffect> {
public:
    // Switches the listed objects off, so they stay hidden until the destruction.
    void CustomStart() override;
    void ObjectDestroyed(DestroyableView& view) override;
    std::vector<core::Weak<engine::SceneObject>> _objectsToActivate;
    // When set, each activated object takes the owner's rotation; otherwise it keeps its own.
    bool _sincronizeRotation = false;
    static constexpr auto kFields =
        core::Fields(core::Field("_objectsToActivate", &DestroyEffect_EnableObjects::_objectsToActivate),
                     core::Field("_sincronizeRotation", &DestroyEffect_EnableObjects::_sincronizeRotation));
};

// The reactions bound in the template run on every hit of the destroyable.
class HitEffect_Custom : public engine::ComponentOf<HitEffect_Custom, HitEffect> {
public:
    void ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) override;
    SceneEventList _customEffect;
    static constexpr auto kFields =
        core::Fields(core::Field("_customEffect", &HitEffect_Custom::_customEffect));
};

// The reactions bound in the template run when the destroyable is destroyed.
class DestroyEffect_Custom : public engine::ComponentOf<DestroyEffect_Custom, DestroyEffect> {
public:
    void ObjectDestroyed(DestroyableView& view) override;
    SceneEventList _customEffect;
    static constexpr auto kFields =
        core::Fields(core::Field("_customEffect", &DestroyEffect_Custom::_customEffect));
};

} // namespace Tarvok::Battle::FrontEnd
