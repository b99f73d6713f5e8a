#pragma once
// Authored behaviour commands: one view class per command the battle runs, holding
// what an author sets for it, and the registry the authoring menus list them from.
// A view class names its behaviour id (kBehaviourID) and its menu path
// (kPathAttribute); the registry passes over a class without either, with a log line.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/commands/Commands.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::Authoring::Commands {

using BackEnd::BehaviourID;

// The authoring menu path of a command view class.
struct PathAttribute {
    const char* Path;
};

class CommandView {
public:
    struct CommandPrefab {
        BehaviourID Id;
        std::string MenuPath;
        std::function<std::unique_ptr<CommandView>()> Factory;
    };

    virtual ~CommandView() = default;
    BehaviourID Id() const { return _id; }

    // Every registered view class, in registration order.
    static const std::vector<CommandPrefab>& Prefabs();
    // Throws std::out_of_range for an id without a view class.
    static const CommandPrefab& GetPrefab(BehaviourID id);
    // The object id of `object` within the template whose definition is on it or its
    // nearest ancestor; throws std::runtime_error when there is none.
    static int GetObjectPuid(engine::SceneObject& object);

protected:
    explicit CommandView(BehaviourID id)
        : _id(id) {}
    // Fills the defaults of a new command; the concrete classes call it from their
    // constructors, once the object is whole.
    virtual void InitNew() {}

private:
    BehaviourID _id;
};

// Makes a view of type T with its defaults filled.
template <class T>
std::unique_ptr<T> MakeCommandView() {
    auto view = std::make_unique<T>();
    view->Init();
    return view;
}

// The base of the concrete views: gives InitNew a public entry for the factory.
template <class T>
class CommandViewOf : public CommandView {
public:
    void Init() { this->InitNew(); }

protected:
    CommandViewOf()
        : CommandView(T::kBehaviourID) {}
};

class EffectCameraShake : public CommandViewOf<EffectCameraShake> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_ShakeCamera;
    static constexpr PathAttribute kPathAttribute{"Effects/Camera shake"};
    BackEnd::ShakePower _power = BackEnd::ShakePower::Small;
    BackEnd::ShakePower ShakePower() const { return _power; }

protected:
    void InitNew() override { _power = BackEnd::ShakePower::Small; }
};

class EffectCameraShakeCustom : public CommandViewOf<EffectCameraShakeCustom> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_ShakeCameraCustom;
    static constexpr PathAttribute kPathAttribute{"Effects/Camera shake (curve)"};
    core::AnimationCurve _curve;

protected:
    void InitNew() override;
};

class EffectCompleteLevel : public CommandViewOf<EffectCompleteLevel> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_CompleteLevel;
    static constexpr PathAttribute kPathAttribute{"Level/Complete level"};
    float _delay = 0.0f;
};

// One clip to play: the component id of an animated move and the clip's index.
struct AnimationChangeBinding {
    int Component = 0;
    int Index = 0;
};

class EffectChangeAnimation : public CommandViewOf<EffectChangeAnimation> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_changeAnimation;
    static constexpr PathAttribute kPathAttribute{"Objects/Change animation"};
    std::vector<AnimationChangeBinding> _animatorBindings;
};

class EffectChangeLocalPosition : public CommandViewOf<EffectChangeLocalPosition> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_changeLocalPosition;
    static constexpr PathAttribute kPathAttribute{"Objects/Change local position"};
};

class EffectStopMotion : public CommandViewOf<EffectStopMotion> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_stopMotion;
    static constexpr PathAttribute kPathAttribute{"Objects/Stop motion"};
    core::Weak<engine::SceneObject> _targetObject;
};

class EffectVolumeExplosion : public CommandViewOf<EffectVolumeExplosion> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::effect_volumeExplosion;
    static constexpr PathAttribute kPathAttribute{"Effects/Volume explosion"};
    float _radius = 0.0f;
    float _damage = 0.0f;
};

class EntityOwnerInactivate : public CommandViewOf<EntityOwnerInactivate> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::entity_InactivateOwner;
    static constexpr PathAttribute kPathAttribute{"Entity/Deactivate owner"};
    float _delay = 0.0f;

protected:
    void InitNew() override { _delay = 0.0f; }
};

// One component to switch: its id and the action code.
struct ComponentActivationBinding {
    int Component = 0;
    int Action = 0;
};

class ComponentActivator : public CommandViewOf<ComponentActivator> {
public:
    static constexpr BehaviourID kBehaviourID = BehaviourID::component_Activator;
    static constexpr PathAttribute kPathAttribute{"Components/Activator"};
    std::vector<ComponentActivationBinding> _targets;

protected:
    void InitNew() override { _targets.clear(); }
};

} // namespace Tarvok::Battle::Authoring::Commands
