#pragma once
// Short-lived components on an entity while something acts on it: a debuff that
// removes itself after its time (the burning of an incendiary hit), the flame cone
// weapon that sways behind the plane, and an effect whose look lives in the view.
#include "domain/simulation/triggers/Trigger.h"

namespace Tarvok::Battle::BackEnd {

class Destroyable;

// An effect that a repeated cause starts over instead of stacking.
class IRestartable {
public:
    virtual ~IRestartable() = default;
    virtual void Restart() = 0;
};

class DeBaffEffect : public BackComponent {
public:
    explicit DeBaffEffect(const Json& root);
    void Update() override;

protected:
    float _effectDuration = 0.0f;
    float _timer = 0.0f;
    int32_t _targetPUID = 0;
};

class FlamingEffect : public DeBaffEffect, public IRestartable {
public:
    TARVOK_COMPONENT_TYPE(Debaff_FlamingEffect)
    using DeBaffEffect::DeBaffEffect;
    const char* ClassName() const override { return "FlamingEffect"; }
    void Restart() override { _timer = _effectDuration; }

protected:
    void CustomActivationActions() override;

private:
    Destroyable* _destr = nullptr;
};

class FlameConeEffect : public EnemyHitTrigger {
public:
    static constexpr ComponentType kType = ComponentType::Flame_Effect;
    ComponentType GetComponentType() const override { return kType; }
    explicit FlameConeEffect(const Json& root);
    const char* ClassName() const override { return "FlameConeEffect"; }
    void Update() override;

protected:
    void CustomActivationActions() override;

private:
    float _maxHdeviation = 0.0f;
    std::vector<BackCollider*> _sortedColliders;
    float _lastOwnerX = 0.0f;
};

class ServerControlledEffect : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Behaviour_Effect)
    using BackComponent::BackComponent;
    const char* ClassName() const override { return "ServerControlledEffect"; }

protected:
    void CustomDeactivationActions() override;
};

} // namespace Tarvok::Battle::BackEnd
