#pragma once
// Enemies: they count as spawned when they start, as skipped when they leave the
// field alive, and as kills with score and chain when destroyed. Simple enemies shed
// coins, containers drop a random reward, a boss wreck sheds coins while it burns out.
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/damage/Destroyable.h"

namespace Tarvok::Battle::BackEnd {

class IRewardGenerator;

// A destroyable that can take one booster to drop when destroyed.
class IRewardSource {
public:
    virtual ~IRewardSource() = default;
    virtual void AddReward(IRewardGenerator& generator) = 0;
    virtual bool IsFull() const = 0;
};

class DestroyableEnemy : public Destroyable {
public:
    explicit DestroyableEnemy(const Json& root);
    bool IsRamm = false;

protected:
    void CustomStartAction() override;
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;

private:
    void Destroyed();
    Core::DifficaltyScaledValue _scores;
};

class DestroyableEnemySimple : public DestroyableEnemy, public IRewardSource {
public:
    TARVOK_COMPONENT_TYPE(DestroyableEnemy)
    explicit DestroyableEnemySimple(const Json& root);
    const char* ClassName() const override { return "DestroyableEnemySimple"; }

    void AddReward(IRewardGenerator& generator) override;
    bool IsFull() const override { return true; }
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

protected:
    void CustomStartAction() override;
    void ActionImplementation() override;

private:
    Core::DifficaltyScaledValue _maxHP;
    float _coinsExpected = 0.0f;
};

class DestroyableContainer : public DestroyableEnemy {
public:
    TARVOK_COMPONENT_TYPE(DestroyableContainer)
    using DestroyableEnemy::DestroyableEnemy;
    const char* ClassName() const override { return "DestroyableContainer"; }

protected:
    void CustomStartAction() override;
    void ActionImplementation() override;
};

class DestroyableBossWrack : public DestroyableEnemy {
public:
    TARVOK_COMPONENT_TYPE(DestroyableBossWrack)
    static constexpr float LIVE_TIME = 5.0f;
    static constexpr float TICK_COOLDOWN = 0.25f;
    explicit DestroyableBossWrack(const Json& root);
    const char* ClassName() const override { return "DestroyableBossWrack"; }
    void Update() override;

protected:
    void CustomStartAction() override;
    void OnHited(int32_t byUniqID) override;
    void ActionImplementation() override;

private:
    Core::FastRandom _randomizer;
    float _lifeTime = LIVE_TIME;
    float _coolTimer = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
