#pragma once
// The loot of a level: the manager sheds coins, drops random and boss rewards, pulls
// its pickups toward the player's plane with a magnet force, owns them and writes
// their change records.
#include "core/Signal.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/core/UpdateData.h"
#include "domain/simulation/pickups/BackPickup.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackComponent;
class LevelBackend;
class PlayerPlane;

struct SpawnCoinsData {
    SpawnCoinsData(BackComponent* spawner, core::Vec3 position, float count)
        : Spawner(spawner)
        , SpawnPosition(position)
        , Count(count)
        , StartCount(count) {}
    void AddCoins(float n) { Count += n; }
    int32_t ResultCount(Core::FastRandom& random) const { return GetResultCoins(Count, random); }
    // The whole coins of a count: its whole part, plus one with the chance of its fraction.
    static int32_t GetResultCoins(float count, Core::FastRandom& random);

    BackComponent* Spawner;
    core::Vec3 SpawnPosition;
    float Count;
    float StartCount;
};

// Asked of every random reward drop, before the reward is drawn.
struct RandomRewardSpawnRequest {
    BackComponent* Spawner;
    core::Vec3 SpawnPosition;
    float Probability;
};

class BackPickupManager {
public:
    static constexpr int32_t COIN_T1_COUNT = 1;
    static constexpr int32_t COIN_T2_COUNT = 4;
    static constexpr int32_t COIN_T3_COUNT = 12;
    static constexpr float BASE_RESOURCE_RATIO = 56.0f;

    explicit BackPickupManager(LevelBackend& level);
    ~BackPickupManager();

    void Update();
    void AddPickup(std::unique_ptr<BackPickup> pickup);
    void AddPickup(std::unique_ptr<BackPickup> pickup, core::Vec3 worldPosition);
    float CalculateCoinsCount(float srcCount);
    void SpawnCoins(SpawnCoinsData& data);
    void CheckRandomRewardSpawn(BackComponent* owner, core::Vec3 worldPosition);
    void SpawnBossReward(core::Vec3 worldPosition);
    // The magnet force at a point; consumer is the plane that takes a pickup there.
    core::Vec2 GetMagneteForce(core::Vec2 position, PlayerPlane*& consumer) const;
    void RemovePickup(BackPickup& pickup);
    void RemoveProcessed(int32_t frame);
    static int32_t GetCoinCount(int32_t tier);
    // The tier of the next coin for a count still to drop: big counts shed big coins.
    static int32_t GetMaxTier(int32_t count);
    // A random tier: half of the draws give 1, a third 2, the rest 3.
    int32_t GetCoinTier();

    LevelBackend& BackLevel() const { return *_level; }
    const Core::PickupsUpdateData& GetUpdateData() const { return _updateData; }
    const std::vector<std::unique_ptr<BackPickup>>& ActivePickups() const { return _activePickups; }

    core::Signal<SpawnCoinsData&> OnSpawnCoin;
    core::Signal<RandomRewardSpawnRequest&> OnRandomRewardRequest;

private:
    LevelBackend* _level;
    std::vector<core::Vec2> _playerPosAtFrame;
    std::vector<PlayerPlane*> _playerPlanes;
    std::vector<std::unique_ptr<BackPickup>> _activePickups;
    uint16_t _nextPickupID = 1;
    Core::FastRandom _randomizer;
    bool _bossRerwardSpawned = false;
    std::vector<Core::PickupAdded> _addedPickup;
    std::vector<Core::PickupUpdated> _updatedPickup;
    std::vector<Core::PickupRemoved> _removedPickup;
    Core::PickupsUpdateData _updateData;
};

} // namespace Tarvok::Battle::BackEnd
