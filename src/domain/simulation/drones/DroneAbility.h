#pragma once
// Abilities that a drone bay hands its drones: they react to hits on the plane. The
// retaliation ability strikes the enemies round its drone when the plane is hit, then
// needs its cool-down before it strikes again.
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/player/PlaneAffectedComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class DestroyableEnemy;
class Shot;

enum class DroneAbilityTypes : int32_t { AvengerAbility = 1 };

class DroneAbility : public PlaneAffectedComponent {
public:
    using PlaneAffectedComponent::PlaneAffectedComponent;
    virtual void SetAbilityRange(float range) = 0;
    virtual void SetAbilityCooldown(float timer) = 0;
    virtual void SetAbilityPower(float power) = 0;
    virtual void ActivateAbility(Shot* shot) = 0;
    virtual void SetAbilityBossAffect(float affect) = 0;
};

class DroneAbilityRetall : public DroneAbility {
public:
    TARVOK_COMPONENT_TYPE(DroneAbility_Retall)
    explicit DroneAbilityRetall(const Json& root);
    const char* ClassName() const override { return "DroneAbilityRetall"; }

    void Update() override;
    void SetAbilityRange(float range) override { _radius = range; }
    void SetAbilityCooldown(float timer) override { _coolDown = timer; }
    void SetAbilityPower(float power) override { _damage = power; }
    void SetAbilityBossAffect(float affect) override { _bossAffect = affect; }
    void ActivateAbility(Shot* shot) override;

    float TimeToReady() const { return _timer; }

private:
    void FindTargetsInRange(core::Vec2 position);

    Core::DroneAbilityData _syncData;
    float _radius = 0.0f;
    float _damage = 0.0f;
    float _coolDown = 0.0f;
    float _timer = 0.0f;
    float _bossAffect = 0.0f;
    std::vector<DestroyableEnemy*> _affectedEnemies;
};

} // namespace Tarvok::Battle::BackEnd
