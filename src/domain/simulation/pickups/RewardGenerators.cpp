/*
 * Parses reward pools and draws from them in two steps: a pool by weight, then a reward from it
 * with equal chance. Drawn data is returned by reference into the pools, so it lives no longer
 * than the generator; a draw that finds nothing throws.
 */
#include "domain/simulation/pickups/RewardGenerators.h"

#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/core/JsonRead.h"

#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

// Without a factory the result is an empty reference.
core::Ref<Model::Reward> RewardData::CreateReward(Model::IRewardFactory* factory) const {
    return factory ? factory->Create(_data) : core::Ref<Model::Reward>();
}

RandomRewardPool::RandomRewardPool(const core::Json& pool)
    : Weight(Core::ReadInt(pool, "wht", 0)) {
    core::Json list = pool.Get("pool");
    for (size_t i = 0; i < list.Size(); ++i)
        _rewardsData.emplace_back(list.At(i));
}

const RewardData& RandomRewardPool::GetRandom() const {
    if (_rewardsData.empty()) throw std::runtime_error("Pool randomizer error!");
    Core::FastRandom random;
    random.SetByTicks();
    return _rewardsData[static_cast<size_t>(random.Range(0, static_cast<int32_t>(_rewardsData.size())))];
}

RandomRewardGenerator::RandomRewardGenerator(const core::Json& randomData) {
    for (const char* key : {"t1", "t2", "t3", "t4"}) {
        core::Json pool = randomData.Get(key);
        // A key that is missing or holds no object adds neither a pool nor weight.
        if (!pool.IsObject()) continue;
        _pools.emplace_back(pool);
        _totalPoolsWeight += _pools.back().Weight;
    }
}

const RewardData& RandomRewardGenerator::GetRandomRewardData() const {
    Core::FastRandom random;
    random.SetByTicks();
    // A draw in [1, total] makes each pool win exactly its weight's share, and a pool
    // of weight 0 never wins.
    int32_t a = _totalPoolsWeight > 0 ? random.Range(0, _totalPoolsWeight) + 1 : 0;
    for (const auto& pool : _pools) {
        // With weights 3, 0 and 2 a draw of 4 goes to 1, 1 and -1, so the third pool wins.
        a -= pool.Weight;
        if (a <= 0 && pool.Weight > 0) return pool.GetRandom();
    }
    throw std::runtime_error("Pool randomizer error!");
}

BoosterType RewardGenerator::GetNextReward() {
    if (_list.empty()) throw std::runtime_error("empty booster list");
    // The index only counts up and the modulo wraps it: a list of three is read at 0, 1, 2, 0.
    const BoosterType type = _list[static_cast<size_t>(_index) % _list.size()];
    ++_index;
    return type;
}

} // namespace Tarvok::Battle::BackEnd
