#pragma once
// Small components that act when a destroyable is destroyed. The booster processor
// drops the next booster of the level's booster list; the shockwave hurts the enemies
// round the wreck, less the farther they are. A processor built from a template watches
// the destroyable of its own object, or else the first one of its entity.
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/entities/BackComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class Destroyable;
class DestroyableEnemy;
class IRewardGenerator;

class DestroyProcessor : public BackComponent {
public:
    DestroyProcessor(Destroyable& target, int32_t puid);
    explicit DestroyProcessor(const Json& root)
        : BackComponent(root) {}

protected:
    void CustomLinkProcess(const Json& root) override;
    virtual void TargetDestroed(Destroyable& target) = 0;
    Destroyable* _target = nullptr;
};

class DestroyProcessor_SpawnBooster : public DestroyProcessor {
public:
    TARVOK_COMPONENT_TYPE(DestroyProcessor_SpawnBooster)
    DestroyProcessor_SpawnBooster(Destroyable& target, int32_t puid, IRewardGenerator& generator)
        : DestroyProcessor(target, puid)
        , _rewardGenerator(&generator) {}
    explicit DestroyProcessor_SpawnBooster(const Json& root)
        : DestroyProcessor(root) {}
    const char* ClassName() const override { return "DestroyProcessor_SpawnBooster"; }

protected:
    void TargetDestroed(Destroyable& target) override;

private:
    IRewardGenerator* _rewardGenerator = nullptr;
};

class DestroyProcessorShockwave : public DestroyProcessor {
public:
    TARVOK_COMPONENT_TYPE(DestroyProcessor_Shockwave)
    explicit DestroyProcessorShockwave(const Json& root);
    const char* ClassName() const override { return "DestroyProcessorShockwave"; }

protected:
    void TargetDestroed(Destroyable& target) override;

private:
    Core::Spline _damageAtRadius;
    float _explRaidus = 0.0f;
    float _explDamage = 0.0f;
    std::vector<DestroyableEnemy*> _affectedEnemies;
};

} // namespace Tarvok::Battle::BackEnd
