/*
 * Turns coin counts and reward data into pickups and steps them once per frame. Spawning goes
 * through AddPickup, which gives the pickup its id, writes an added record and takes ownership.
 * Update takes a snapshot of the plane positions that GetMagneteForce reads, steps the pickups,
 * writes updated records and frees the removed ones. Added and removed records stay until
 * RemoveProcessed expires them, while updated ones last only until the next Update.
 */
#include "domain/simulation/pickups/BackPickupManager.h"

#include "core/math/Hermite.h"
#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarvok::Battle::BackEnd {

namespace {
constexpr float kMagnetRadius = 50.0f;
constexpr float kConsumeRadius = 2.0f;
constexpr float kDropBelowBand = 100.0f;
} // namespace

int32_t SpawnCoinsData::GetResultCoins(float count, Core::FastRandom& random) {
    const float whole = std::floor(count);
    const float fraction = count - whole;
    int32_t n = static_cast<int32_t>(whole);
    // The test above zero keeps a whole count exact even if the draw is 0. A count of 3.25 gives 4
    // when the draw is at most 0.25 and 3 otherwise.
    if (fraction > 0.0f && fraction >= random.NextFloat()) ++n;
    return n;
}

BackPickupManager::BackPickupManager(LevelBackend& level)
    : _level(&level) {
    _randomizer.SetByTicks();
    _activePickups.reserve(64);
    _addedPickup.reserve(64);
    _updatedPickup.reserve(64);
    _removedPickup.reserve(64);
    _updateData = Core::PickupsUpdateData{&_addedPickup, &_updatedPickup, &_removedPickup};
}

BackPickupManager::~BackPickupManager() = default;

void BackPickupManager::AddPickup(std::unique_ptr<BackPickup> pickup) {
    ++_nextPickupID;
    pickup->SetID(_nextPickupID);
    pickup->SetManager(this);
    // The record copies the id, so it is written after SetID. The counter is raised before use, so
    // the first pickup gets id 2.
    _addedPickup.push_back(Core::PickupAdded{pickup->Id, pickup->Type, pickup->PackedParam(),
                                             _level->CurrentFrame, pickup->RewardOf()});
    _activePickups.push_back(std::move(pickup));
}

void BackPickupManager::AddPickup(std::unique_ptr<BackPickup> pickup, core::Vec3 worldPosition) {
    BackPickup& added = *pickup;
    AddPickup(std::move(pickup));
    added.SetSpawnPosition(_level->Camera().ProjectPoint2d(worldPosition));
}

int32_t BackPickupManager::GetCoinCount(int32_t tier) {
    switch (tier) {
    case 1:
        return COIN_T1_COUNT;
    case 2:
        return COIN_T2_COUNT;
    case 3:
        return COIN_T3_COUNT;
    default:
        throw std::out_of_range("tier");
    }
}

int32_t BackPickupManager::GetMaxTier(int32_t count) { return count >= 16 ? 3 : (count < 6 ? 1 : 2); }

int32_t BackPickupManager::GetCoinTier() {
    const float draw = _randomizer.NextFloat();
    if (draw < 0.5f) return 1;
    return draw < 0.85f ? 2 : 3;
}

float BackPickupManager::CalculateCoinsCount(float srcCount) {
    static const float tierFactor[] = {1.0f, 2.0f, 4.0f, 8.0f};
    const int32_t tier = static_cast<int32_t>(_level->DifficultyTier);
    // Tiers 1 to 4 double the yield at each step, from 1 to 8; a tier outside that range gives
    // 0.3.
    const float factor = tier >= 1 && tier <= 4 ? tierFactor[tier - 1] : 0.3f;
    return _randomizer.Range(0.8f, 1.25f) * srcCount * _level->CoinsMultypler * factor;
}

void BackPickupManager::SpawnCoins(SpawnCoinsData& data) {
    const core::Vec2 at = _level->Camera().ProjectPoint2d(data.SpawnPosition);
    OnSpawnCoin.Raise(data);
    // Counted after the signal, so coins that listeners add through AddCoins still drop. No tier
    // is worth more than the count that selects it, so n ends at exactly 0: 20 falls as 12, 4 and
    // four single coins.
    int32_t n = data.ResultCount(_randomizer);
    while (n > 0) {
        const int32_t tier = GetMaxTier(n);
        const int32_t worth = GetCoinCount(tier);
        auto coin = std::make_unique<CoinBack>(static_cast<Core::PickupTier>(tier), worth);
        CoinBack& added = *coin;
        AddPickup(std::move(coin));
        added.SetSpawnPosition(at);
        n -= worth;
    }
}

void BackPickupManager::CheckRandomRewardSpawn(BackComponent* owner, core::Vec3 worldPosition) {
    RandomRewardSpawnRequest request{owner, worldPosition, BASE_RESOURCE_RATIO};
    OnRandomRewardRequest.Raise(request);
    RandomRewardGenerator* generator = _level->RandomRewards();
    if (!generator) return;
    const RewardData& data = generator->GetRandomRewardData();
    AddPickup(std::make_unique<RewardPickupBack>(data.CreateReward(_level->Services().Rewards)),
              worldPosition);
}

void BackPickupManager::SpawnBossReward(core::Vec3 worldPosition) {
    RewardData* reward = _level->BossReward();
    // The flag lets one boss reward drop per manager; a level without such a reward leaves it
    // unset.
    if (!reward || _bossRerwardSpawned) return;
    _bossRerwardSpawned = true;
    AddPickup(std::make_unique<RewardPickupBack>(reward->CreateReward(_level->Services().Rewards)),
              worldPosition);
}

core::Vec2 BackPickupManager::GetMagneteForce(core::Vec2 position, PlayerPlane*& consumer) const {
    static const core::CurveKey k0{0.2f, 1.0f, 0.0f, 0.0f};
    static const core::CurveKey k1{1.0f, 0.01f, 0.0f, 0.0f};
    core::Vec2 force(0.0f);
    consumer = nullptr;
    for (size_t i = 0; i < _playerPosAtFrame.size(); ++i) {
        const core::Vec2 d = position - _playerPosAtFrame[i];
        const float r = core::Magnitude(d);
        // The first plane within this radius, in player order, takes the pickup. Leaving here also
        // keeps r at 2 or more for the division below.
        if (r < kConsumeRadius) {
            consumer = _playerPlanes[i];
            return force;
        }
        if (r / kMagnetRadius <= 1.0f) {
            const float h = core::HermiteBetween(k0, k1, r / kMagnetRadius);
            // d points from the plane to the pickup, so the minus makes it a pull. d / r has
            // length 1, so the radius also sets the strength of the force, and the pulls of
            // several planes add up.
            force += -kMagnetRadius * h * d / r;
        }
    }
    return force;
}

// Writes only the record; the object stays in the active list until Update erases it by its
// Removed flag.
void BackPickupManager::RemovePickup(BackPickup& pickup) {
    _removedPickup.push_back(Core::PickupRemoved{pickup.Id, _level->CurrentFrame});
}

void BackPickupManager::Update() {
    _playerPosAtFrame.clear();
    _playerPlanes.clear();
    for (const auto& player : _level->Players()) {
        // Both lists skip the same players, so an index means the same plane in each.
        if (!player->PlaneEntity) continue;
        _playerPosAtFrame.push_back(_level->Camera().ProjectPoint2d(player->PlaneEntity->RootPosition()));
        _playerPlanes.push_back(player->PlaneComponent);
    }
    _updatedPickup.clear();
    const int32_t frame = _level->CurrentFrame;
    const float bottom = _level->ActivaBounds().min - kDropBelowBand;
    // An index loop still holds if a step adds a pickup and the vector reallocates; the reference
    // below is to the pickup itself, which does not move.
    for (size_t i = 0; i < _activePickups.size(); ++i) {
        BackPickup& pickup = *_activePickups[i];
        if (pickup.Removed) continue;
        pickup.Update();
        // The step may have removed the pickup, and a removed one gets no updated record.
        if (pickup.Removed) continue;
        if (pickup.Position.y < bottom) {
            pickup.Remove();
            continue;
        }
        _updatedPickup.push_back(Core::PickupUpdated{pickup.Id, frame, pickup.Position, pickup.Phase});
    }
    std::erase_if(_activePickups, [](const std::unique_ptr<BackPickup>& p) { return p->Removed; });
}

void BackPickupManager::RemoveProcessed(int32_t frame) {
    Core::RemoveExpiredBy(_addedPickup, frame, [](const Core::PickupAdded& r) { return r.SpawnFrame; });
    Core::RemoveExpiredBy(_removedPickup, frame, [](const Core::PickupRemoved& r) { return r.Frame; });
}

} // namespace Tarvok::Battle::BackEnd
