#pragma once
// Where loot comes from: the level's weighted pools of random rewards for containers,
// the win reward of the boss, and the cyclic booster list handed to reward sources.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/model/Reward.h"
#include "domain/simulation/core/ViewContract.h"

#include <cstdint>
#include <vector>

namespace Tarvok::Battle::BackEnd {

using Core::BoosterType;

// One reward as read from the level file; each call builds a fresh reward.
class RewardData {
public:
    explicit RewardData(core::Json data)
        : _data(std::move(data)) {}
    core::Ref<Model::Reward> CreateReward(Model::IRewardFactory* factory) const;
    const core::Json& Data() const { return _data; }

private:
    core::Json _data;
};

class RandomRewardPool {
public:
    explicit RandomRewardPool(const core::Json& pool);
    const RewardData& GetRandom() const;
    int32_t Weight = 0;

private:
    std::vector<RewardData> _rewardsData;
};

class RandomRewardGenerator {
public:
    // Pools "t1" to "t4" of the level's "randomData".
    explicit RandomRewardGenerator(const core::Json& randomData);
    const RewardData& GetRandomRewardData() const;
    int32_t TotalWeight() const { return _totalPoolsWeight; }

private:
    std::vector<RandomRewardPool> _pools;
    int32_t _totalPoolsWeight = 0;
};

class IRewardGenerator {
public:
    virtual ~IRewardGenerator() = default;
    virtual BoosterType GetNextReward() = 0;
};

// Hands out its list cyclically.
class RewardGenerator : public IRewardGenerator {
public:
    explicit RewardGenerator(std::vector<BoosterType> list)
        : _list(std::move(list)) {}
    BoosterType GetNextReward() override;

private:
    std::vector<BoosterType> _list;
    int32_t _index = 0;
};

} // namespace Tarvok::Battle::BackEnd
