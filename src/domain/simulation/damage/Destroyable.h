#pragma once
// Everything that can be hit: hit points on an object, hit through the object's
// colliders. At zero hit points it is destroyed once: its destroy commands run, its
// object is deactivated, its destroy operations run and OnDestroyed is raised.
#include "core/Signal.h"
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/core/DifficaltyScaledValue.h"
#include "domain/simulation/entities/BackComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackCollider;
class Operation;
class Shot;

class Destroyable : public BackComponent {
public:
    explicit Destroyable(const Json& root);

    // Damage from a shot (or none).
    void Hit(int32_t damage, Shot* shot);
    // Damage from an entity's unique id; a negative id is damage from no shot.
    void HitFrom(int32_t damage, int32_t byUniqID);

    void SetMaxHP(int32_t hp);
    void SetHP(float part);
    void Heal(float part);
    void SetInvunarable(float seconds);
    void Update() override;
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

    const std::vector<BackCollider*>& Colliders() const { return _colliders; }
    float InvulnerableTime() const { return _invTimer; }

    bool HeavyArmored = false;
    int32_t Hp = 0;
    int32_t MaxHP = 0;
    bool IsDestroyed = false;
    core::Signal<Shot*> OnHit;
    core::Signal<> OnDestroyed;

protected:
    void CustomLinkProcess(const Json& root) override;
    void ActionImplementation() override;
    virtual void ZeroHealthProccessing() { Action(); }
    virtual void OnHited(int32_t) {}

private:
    void HandleHit(int32_t damage, Shot* shot, int32_t sourceID);
    void SendHealth();

    CommandsCollection _destroyCommands;
    float _invTimer = 0.0f;
    std::vector<BackCollider*> _colliders;
    std::vector<Operation*> _destroyOperation;
};

} // namespace Tarvok::Battle::BackEnd
