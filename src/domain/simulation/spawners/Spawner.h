#pragma once
// Spawners make entities from a template while the level runs: on their own timer
// (a count of spawns at an interval after a start delay) or, when handled, only on
// their action. A timer spawner carries up to three of the level's boosters, each
// on one of its future spawns.
#include "domain/simulation/core/Trajectory.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/entities/BackComponent.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class Spawner : public BackComponent, public IRewardSource {
public:
    static constexpr int32_t kMaxBoosters = 3;
    explicit Spawner(const Json& root);

    void Spawn();
    void Update() override;
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;
    void AddReward(IRewardGenerator& generator) override;
    // A spawner with no spawns to carry a booster on counts as full.
    bool IsFull() const override { return _handledSpawn || bootersAdded >= kMaxBoosters || _spawnCount <= 0; }

    int32_t SpawnCount() const { return _spawnCount; }
    int32_t SpawnedCount() const { return _spawnedCount; }
    bool IsRoot() const { return _isRoot; }
    bool Handled() const { return _handledSpawn; }

protected:
    void ActionImplementation() override;
    virtual void SpawnPostProcess(EntityBack&) {}

    std::string _spawnObjectID;
    int32_t _spawnCount = 0;
    float _startDelay = 0.0f;
    float _interval = 0.0f;
    bool _isRoot = false;
    float _HPmodificator = 1.0f;
    bool _handledSpawn = false;
    int32_t _spawnedCount = 0;
    float _spawnDelay = 0.0f;
    std::vector<IRewardGenerator*> _boosters;
    int32_t bootersAdded = 0;
};

class EnemyJetSpawner : public Spawner {
public:
    TARVOK_COMPONENT_TYPE(Spawner_EnemyJet)
    explicit EnemyJetSpawner(const Json& root);
    const char* ClassName() const override { return "EnemyJetSpawner"; }
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

protected:
    void CustomStartAction() override;
    void SpawnPostProcess(EntityBack& spawned) override;

private:
    std::vector<Core::TrajectorySegmentInitData> _initTrajectyoryData;
    float _speed = 0.0f;
    std::shared_ptr<const Core::Trajectory> _trajectory;
};

// Spawns the agents the player rescues; the level result counts them in advance.
class AgentSpawner : public Spawner {
public:
    TARVOK_COMPONENT_TYPE(Spawner_AgentSpawner)
    using Spawner::Spawner;
    const char* ClassName() const override { return "AgentSpawner"; }

protected:
    void CustomStartAction() override;
    void SpawnPostProcess(EntityBack& spawned) override;
};

class BossHelperSpawner : public Spawner {
public:
    TARVOK_COMPONENT_TYPE(Spawner_HelperSpawner)
    using Spawner::Spawner;
    const char* ClassName() const override { return "BossHelperSpawner"; }
};

} // namespace Tarvok::Battle::BackEnd
