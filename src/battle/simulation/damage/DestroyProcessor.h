#pragma once
// Small components that act when another destroyable is destroyed. The booster
// processor drops the next booster of the level's booster list.
#include "battle/simulation/core/FastRandom.h"
#include "battle/simulation/entities/BackComponent.h"

namespace Tarvok::Battle::BackEnd {

class Destroyable;
class IRewardGenerator;

class DestroyProcessor : public BackComponent {
public:
    DestroyProcessor(Destroyable& target, int32_t puid);
    explicit DestroyProcessor(const Json& root)
        : BackComponent(root) {}

protected:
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

} // namespace Tarvok::Battle::BackEnd
