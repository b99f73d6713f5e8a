#pragma once
// A crate's configuration: its names, picture, chest model and four weighted pools of
// reward templates, one per rarity tier. Pool 3 has no rarity and is reached by
// weight alone. The enumerator walks every pool entry in order, empty ones included.
#include "core/List.h"
#include "core/Ref.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "framework/json/JSON_Writer.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvok::Progress {

class RewardTierDestribution;

class DestributionEnumerator {
public:
    explicit DestributionEnumerator(const RewardTierDestribution& destribution);
    bool MoveNext();
    // The entry at the position; may be empty.
    const core::Ref<RewardPrefab>& Current() const;

private:
    void NextSlot();
    const RewardTierDestribution* _destribution;
    int count_ = 0;
    int _seek = 0;
    int _slotIndex = -1;
};

class RewardTierDestribution {
public:
    static constexpr int kPools = 4;
    using Pool = std::vector<core::Ref<RewardPrefab>>;

    int32_t Weight(int pool) const { return weights_.at(static_cast<size_t>(pool)); }
    const Pool& Rewards(int pool) const { return pools_.at(static_cast<size_t>(pool)); }
    int32_t WeightT1() const { return weights_[0]; }
    int32_t WeightT2() const { return weights_[1]; }
    int32_t WeightT3() const { return weights_[2]; }
    int32_t WeightT4() const { return weights_[3]; }
    const Pool& T1Rewards() const { return pools_[0]; }
    const Pool& T2Rewards() const { return pools_[1]; }
    const Pool& T3Rewards() const { return pools_[2]; }
    const Pool& T4Rewards() const { return pools_[3]; }
    bool IsEmpty() const;
    DestributionEnumerator GetEnumerator() const { return DestributionEnumerator(*this); }

    void SetPool(int pool, int32_t weight, Pool rewards);
    // {"t1":{"wht":70,"pool":[reward, ...]}, ...}, pools of weight 0 left out.
    void Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name = nullptr) const;

private:
    std::array<int32_t, kPools> weights_{};
    std::array<Pool, kPools> pools_;
};

class ChestConfig : public core::Object {
public:
    int32_t Uid() const { return instanceHash_; }
    const std::string& UnifyID() const { return _unifyID; }
    const std::string& Name() const { return _nameLocal; }
    const std::string& Description() const { return _descLocal; }
    const std::string& ModelPath() const { return _modelPath; }
    const LazyIcon& Picture() const { return _pictureData; }
    RewardTierDestribution ItemDestrubution() const { return _destribution; }
    const RewardTierDestribution& Destribution() const { return _destribution; }

    // The plain members; the pools follow once every crate of the collection exists.
    void ReadHead(const ConfigNode& node);
    void ReadPools(const ConfigNode& node, const RewardPrefabContext& context);

private:
    int32_t instanceHash_ = 0;
    std::string _unifyID;
    std::string _nameLocal;
    std::string _descLocal;
    LazyIcon _pictureData;
    std::string _modelPath;
    RewardTierDestribution _destribution;
};

} // namespace Tarvok::Progress
