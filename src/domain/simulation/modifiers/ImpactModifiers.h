#pragma once
// Modifiers that act on what a shot hits: a chance to stun its movement, an area
// blast whose damage falls off with distance from the hit point, and fire that spreads
// a burning effect to the enemies near the hit.
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/entities/ComponentType.h"
#include "domain/simulation/modifiers/ShotModifier.h"

#include <optional>

namespace Tarvok::Battle::BackEnd {

class CollisionManager;
class DestroyableEnemy;
class EntityBack;

class StunShotModifier : public ShotModifier {
public:
    TARVOK_COMPONENT_TYPE(Modifier_StunShot)
    explicit StunShotModifier(const Json& root);
    const char* ClassName() const override { return "StunShotModifier"; }

protected:
    ShotParams OtputShotParams(const Shot&) override { return {}; }
    void GenerateNewShot(Shot&, const ShotParams&) override {}
    void OnHitHandler(Shot* shot, Destroyable& destr) override;

private:
    float _stunTimer = 0.0f;
    float _stunChance = 0.0f;
};

class VolumeExplosionShotModifier : public ShotModifier {
public:
    TARVOK_COMPONENT_TYPE(Modifier_VolumeShot)
    explicit VolumeExplosionShotModifier(const Json& root);
    const char* ClassName() const override { return "VolumeExplosionShotModifier"; }

protected:
    ShotParams OtputShotParams(const Shot& shot) override;
    void GenerateNewShot(Shot& shot, const ShotParams& params) override;

private:
    Core::Spline _damageAtRadius;
    float _explRaidus = 0.0f;
    float _explDamage = 0.0f;
    Core::ShotPos _syncData;
    std::vector<DestroyableEnemy*> _affectedEnemies;
};

class IncendiaryShotModifier : public ShotModifier {
public:
    TARVOK_COMPONENT_TYPE(Modifier_IncendiaryShot)
    explicit IncendiaryShotModifier(const Json& root);
    const char* ClassName() const override { return "IncendiaryShotModifier"; }

    // Restarts the burning of destr's entity, when it has one.
    void EffectUpdate(Destroyable& destr);

protected:
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
    ShotParams OtputShotParams(const Shot&) override { return {}; }
    void GenerateNewShot(Shot&, const ShotParams&) override {}
    void OnHitHandler(Shot* shot, Destroyable& destr) override;

private:
    BackComponent* FindEffect(const EntityBack& entity) const;
    void ApplyEffectToDestroyable(EntityBack& entity, Destroyable& destr);

    int32_t _addedComponentType = 0;
    float _effectDuration = 0.0f;
    float _effectRange = 10.0f;
    int32_t _affectedEnemies = 2;
    std::vector<DestroyableEnemy*> _nearestEnemies;
    std::vector<DestroyableEnemy*> _selectedEnemies;
    // The type of the effect this modifier makes, learned from the first one.
    std::optional<ComponentType> _componentType;
    BackComponent* _trigger = nullptr;
};

} // namespace Tarvok::Battle::BackEnd
