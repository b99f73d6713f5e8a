#pragma once
// The products of a special offer: each configuration names the offer it belongs to,
// how often it may be bought and the rewards a purchase grants.
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/economy/RewardSourceModel.h"
#include "domain/progress/store/StoreProduct.h"

namespace Tarvok::Progress {

class OfferPrefab;

class CustomOfferConfig : public ClientConsumableInapConfig {
public:
    OfferPrefab& LinkedOfferPrefab() const { return *_linkedOfferPrefab; }
    int32_t MaxBuyCount() const { return _maxBuyCount; }
    float SalePercent() const { return salePercent_; }
    const std::vector<core::Ref<RewardPrefab>>& RewardsPrefabs() const { return rewardsPrefabs_; }
    const LazyIcon& Icon() const { return icon_; }
    // Made once from the templates and kept.
    const std::vector<core::Ref<Reward>>& Rewards() const;

    // Grants the rewards to the live offer of the linked template, when there is one.
    virtual void BuyAction(GameProgress& progress) const;

    void Read(const ConfigNode& node, OfferPrefab& offer, const RewardPrefabContext& context);

private:
    OfferPrefab* _linkedOfferPrefab = nullptr;
    int32_t _maxBuyCount = 1;
    float salePercent_ = 0.0f;
    std::vector<core::Ref<RewardPrefab>> rewardsPrefabs_;
    mutable std::vector<core::Ref<Reward>> rewards_;
    mutable bool rewardsMade_ = false;
    LazyIcon icon_;
};

// Its rewards come from the hidden chest.
class OfferProduct : public ClientConsumableInap, public IRewardSourceModel {
public:
    explicit OfferProduct(core::Ref<CustomOfferConfig> config)
        : ClientConsumableInap(*config)
        , config_(std::move(config)) {}
    const CustomOfferConfig& Config() const { return *config_; }
    const std::string& ModelPath() const override {
        static const std::string path = CustomChestData::kHiddenModel;
        return path;
    }
    void BuyAction(GameProgress& progress) override {
        ClientConsumableInap::BuyAction(progress);
        config_->BuyAction(progress);
    }

private:
    core::Ref<CustomOfferConfig> config_;
};

} // namespace Tarvok::Progress
