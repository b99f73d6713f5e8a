#pragma once
// Operations: components whose action is one scripted thing done to their entity.
// Destroyables and triggers also run them directly through Execute.
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/operations/ComponentAction.h"

namespace Tarvok::Battle::BackEnd {

class Operation : public BackComponent {
public:
    using BackComponent::BackComponent;
    virtual void Execute() = 0;

protected:
    void ActionImplementation() override { Execute(); }
};

class Operation_ComponentActivator : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_ComponentActivator)
    using Operation::Operation;
    void Execute() override { ApplyBindings(_bindings); }

protected:
    void CustomLinkProcess(const Json& root) override;

private:
    std::vector<ComponentActivationBinding> _bindings;
};

class Operation_DeactivateOwnerEntity : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_OwnerEntityDeactivate)
    using Operation::Operation;
    void Execute() override;
};

class Operation_CompliteLevel : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_CompliteLevel)
    explicit Operation_CompliteLevel(const Json& root);
    const char* ClassName() const override { return "Operation_CompliteLevel"; }
    // "_delay" sets the delay from the value's text; other paths go to the base.
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;
    void Execute() override;

private:
    float _delay = 0.0f;
};

class Operation_StopMotion : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_StopMotion)
    explicit Operation_StopMotion(const Json& root)
        : Operation(root)
        , _targetPuid(Core::ReadInt(root, "target", 0)) {}
    void Execute() override;

private:
    int32_t _targetPuid;
};

// Stops every tweener on the object (not its children).
void StopMotionOn(BackendObject* target);

class Operation_SpawnBossReward : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_SpawnBossReward)
    using Operation::Operation;
    void Execute() override;
};

} // namespace Tarvok::Battle::BackEnd
