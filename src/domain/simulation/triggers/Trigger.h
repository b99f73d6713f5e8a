#pragma once
// Triggers watch which destroyables of one side overlap their colliders and act on
// entry, stay and exit. Hit triggers deal fixed damage at a cooldown to what stays
// inside: the player's zone weapons use the enemy-hitting one, hazards the other.
#include "core/Signal.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/core/DifficaltyScaledValue.h"
#include "domain/simulation/entities/BackComponent.h"

#include <functional>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackCollider;
class Destroyable;

class Trigger : public BackComponent {
public:
    Trigger(const Json& root, TriggerTargetType targetType);

    // A target meets the trigger: true when it has just entered.
    bool CheckOver(Destroyable& destroyable);
    // Entries for which stillInside answers false leave.
    void CheckEntriesOut(const std::function<bool(Destroyable&)>& stillInside);
    void EntryOut(Destroyable& destroyable);

    const std::vector<BackCollider*>& Colliders() const { return _colliders; }
    const std::vector<Destroyable*>& Entries() const { return _entries; }
    virtual bool CallsHitSubscribers() const { return false; }
    virtual int32_t SubscriberPuid() const { return Puid(); }

    core::Signal<Destroyable&> OnStay;

protected:
    void CustomLinkProcess(const Json& root) override;
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
    virtual void OverAction(Destroyable&) {}
    virtual void OutAction(Destroyable&) {}

    TriggerTargetType _targetType;
    std::vector<Destroyable*> _entries;
    std::vector<BackCollider*> _colliders;
};

class HitTrigger : public Trigger {
public:
    HitTrigger(const Json& root, TriggerTargetType targetType);
    void Update() override;

protected:
    void OwnerChanged() override;
    void OverAction(Destroyable&) override;

    int32_t _damage = 0;
    Core::DifficaltyScaledValue _damageSrc;
    float _cooldown = 0.0f;
    float _delay = 0.0f;
};

class EnemyHitTrigger : public HitTrigger {
public:
    TARVOK_COMPONENT_TYPE(Trigger_HitEnemy)
    explicit EnemyHitTrigger(const Json& root)
        : HitTrigger(root, TriggerTargetType::EnemyCollider) {}
    const char* ClassName() const override { return "EnemyHitTrigger"; }
    bool CallsHitSubscribers() const override { return true; }
    int32_t SubscriberPuid() const override { return _emitterPuid; }
    void SetEmitter(BackComponent* emitter) { _emitterPuid = emitter ? emitter->Puid() : 0; }

private:
    int32_t _emitterPuid = 0;
};

class PlayetHitTrigger : public HitTrigger {
public:
    TARVOK_COMPONENT_TYPE(Trigger_HitPlayer)
    explicit PlayetHitTrigger(const Json& root)
        : HitTrigger(root, TriggerTargetType::AlliedColliders) {}
    const char* ClassName() const override { return "PlayetHitTrigger"; }
};

} // namespace Tarvok::Battle::BackEnd
