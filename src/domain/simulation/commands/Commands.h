/*
 * Declares commands that read their settings in the constructor and act through the sender in
 * Execute. The component switch also needs the link step in between, because its configuration is
 * turned into bindings there.
 */
#pragma once
// The behaviour commands: camera shake, level completion, owner deactivation and
// component switching.
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/operations/ComponentAction.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

// The strength of a camera shake as authored: each picks one of three shake curves.
enum class ShakePower : int32_t { Small = 1, Medium = 5, Huge = 10 };

class EffectShakeCamera : public Command {
public:
    explicit EffectShakeCamera(const core::Json& map);
    BehaviourID Id() const override { return BehaviourID::effect_ShakeCamera; }
    void Execute(BackComponent& sender) override;

private:
    // Can hold a number outside the enum; Execute logs such a value and does nothing.
    ShakePower _power = ShakePower{};
};

class EffectCompleteLevel : public Command {
public:
    explicit EffectCompleteLevel(const core::Json& map);
    BehaviourID Id() const override { return BehaviourID::effect_CompleteLevel; }
    void Execute(BackComponent& sender) override;

private:
    // Counted in the units of the level's CurrentTime; zero or less means at once.
    float _delay = 0.0f;
};

class EntityOwnerDeactivate : public Command {
public:
    explicit EntityOwnerDeactivate(const core::Json& map);
    BehaviourID Id() const override { return BehaviourID::entity_InactivateOwner; }
    void Execute(BackComponent& sender) override;

private:
    float _delay = 0.0f;
    // Not owned. Set afresh from the sender on each Execute, so it is null before the first.
    EntityBack* _ownerEntity = nullptr;
};

class ComponentActivator : public Command {
public:
    explicit ComponentActivator(const core::Json& map)
        : _map(map) {}
    BehaviourID Id() const override { return BehaviourID::component_Activator; }
    void ProccessLinks(EntityBack& ownerEntity) override;
    void Execute(BackComponent& sender) override;

private:
    // Holds the configuration only from construction until the links are processed.
    core::Json _map;
    // Empty until ProccessLinks fills it.
    std::vector<ComponentActivationBinding> _bindings;
};

} // namespace Tarvok::Battle::BackEnd
