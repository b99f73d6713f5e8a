#pragma once
// The store's free offers paid for with adverts: five offers drawn from weighted
// pools of templates, each asking for some views and then giving its reward once.
// The set is drawn anew on the first load a day after it was drawn, or on demand
// after one more advert, which then rests six hours. Saved as
// {"offers":[{"puid","viewsLeft","lotState","amt"}], "refrTime", "fRefrTime"}; "amt" is
// the amount drawn for an offer of stars, gold or a resource, absent in older files.
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/OwnedValue.h"

#include <algorithm>
#include <vector>

namespace Tarvok::Progress {

class GameProgress;
class NotificationRequest;
class AdsOffersCollection;

enum class AdsOfferLotState : int32_t { Adsing = 0, RewardReady = 1, Taked = 2 };

class AdsOffersPrefab : public core::Object {
public:
    AdsOffersPrefab(std::string id, int32_t adsCount, core::Ref<Tarvok::Progress::RewardPrefab> reward)
        : id_(std::move(id))
        , _adsCount(adsCount)
        , reward_(std::move(reward)) {}
    const std::string& Id() const { return id_; }
    int32_t AdsCount() const { return _adsCount; }
    const Tarvok::Progress::RewardPrefab& RewardPrefab() const { return *reward_; }
    core::Ref<Reward> CreateReward() const { return reward_->CreateReward(); }

private:
    std::string id_;
    int32_t _adsCount;
    core::Ref<Tarvok::Progress::RewardPrefab> reward_;
};

struct AdsOffersScripablePool {
    std::string PoolName = "PoolName";
    std::vector<core::Ref<AdsOffersPrefab>> Rewards;
    int32_t PoolWight = 100;
};

class AdsOffersCollectionPrefab : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/AdsOffers/AdsOffersCollection";
    static constexpr int kSetSize = 5;

    // Throws ConfigError: fewer than five distinct templates that can be drawn, a pool
    // of weight above 0 without templates, a repeated name, a template of no views.
    static core::Ref<AdsOffersCollectionPrefab> Load(const ConfigSource& source,
                                                     const RewardPrefabContext& context);
    static core::Ref<AdsOffersCollectionPrefab> FromJson(const core::Json& collection, std::string_view file,
                                                         const RewardPrefabContext& context);

    const std::vector<AdsOffersScripablePool>& Pools() const { return pools_; }
    // A pool by weight (exact chances; weight 0 never), or none when no pool has weight.
    const AdsOffersScripablePool* GetRandomPool() const;
    const AdsOffersPrefab* GetRandom() const;
    // By template name, in the named pool or, with an empty name, in any.
    AdsOffersPrefab* GetByUid(std::string_view uid, std::string_view poolName = {}) const;

private:
    std::vector<AdsOffersScripablePool> pools_;
};

class AdsOffer : public core::Object {
public:
    static constexpr const char* JSON_PREFAB_UID = "puid";
    static constexpr const char* JSON_VIEW_LEFT = "viewsLeft";
    static constexpr const char* JSON_LOT_STATE = "lotState";
    static constexpr const char* JSON_AMOUNT = "amt";

    AdsOffer(int index, AdsOffersCollection& collection, core::Ref<AdsOffersPrefab> prefab);

    const AdsOffersPrefab& Prefab() const { return *prefab_; }
    const core::Ref<Tarvok::Progress::Reward>& Reward() const { return reward_; }
    int Index() const { return index_; }
    Nimbra::Common::IObservableValueProvider<int>& ViewsLeft() const { return viewsLeft_.Get(); }
    Nimbra::Common::IObservableValueProvider<AdsOfferLotState>& State() const { return state_.Get(); }

    // One completed "AdsOffers.View" advert.
    void CountViews() { SetViewsLeft(std::max(viewsLeft_.Value() - 1, 0)); }
    // Grants the reward of a ready offer once; none otherwise.
    core::Ref<Tarvok::Progress::Reward> GetReward();
    void Parce(const core::Json& root);
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const;

private:
    void SetViewsLeft(int views);

    AdsOffersCollection& _collection;
    core::Ref<AdsOffersPrefab> prefab_;
    core::Ref<Tarvok::Progress::Reward> reward_;
    int index_;
    OwnedValue<int> viewsLeft_{"views", 0};
    OwnedValue<AdsOfferLotState> state_{"adsRewardLotState", AdsOfferLotState::Adsing};
};

using AdsOfferList = std::vector<core::Ref<AdsOffer>>;

class AdsOffersCollection {
public:
    static constexpr int FREE_OFFERS_COUNT = 5;
    static constexpr int AUTO_REFRESH_DELAY = 86400;
    static constexpr int ADS_REFRESH_DELAY = 21600;
    static constexpr const char* JSON_OFFERS = "offers";
    static constexpr const char* JSON_REFRESH_TIME = "refrTime";
    static constexpr const char* JSON_FORCED_REFRESH_TIME = "fRefrTime";

    AdsOffersCollection(GameProgress& progress, core::Ref<AdsOffersCollectionPrefab> prefab);
    ~AdsOffersCollection();

    GameProgress& Progress() const { return progress_; }
    Nimbra::Common::IObservableValueProvider<bool>& AbleRefresh() const { return ableRefresh_.Get(); }
    // A new list object on every redraw, so its watchers hear it.
    Nimbra::Common::IObservableValueProvider<std::shared_ptr<const AdsOfferList>>& Offers() const {
        return offers_.Get();
    }
    int32_t RefreshTime() const { return refreshTime_; }
    int32_t ForcedRefreshTime() const { return forcedRefreshTime_; }
    AdsOffersPrefab* GetOfferPrefabByUid(std::string_view uid) const { return prefab_->GetByUid(uid); }

    // Redraws after a completed "AdsOffers.Refresh" advert, when the rest is over.
    void RefreshByAds();
    void InitNew();
    void Parce(const core::Json& root);
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;
    void PlayerReady();
    void PushRequest(NotificationRequest& request) const;
    // Once a clock second: the rest of the redraw by advert may be over.
    void DelaysCheck();

private:
    void GenerateOffers();
    // The saved set; templates no longer shipped drop out, so it may hold fewer than five.
    void ParseOffers(const core::Json& root);
    void Publish(AdsOfferList list);

    GameProgress& progress_;
    core::Ref<AdsOffersCollectionPrefab> prefab_;
    OwnedValue<bool> ableRefresh_{"adsOffersRefresh", false};
    OwnedValue<std::shared_ptr<const AdsOfferList>> offers_{"AdsOffers",
                                                            std::make_shared<const AdsOfferList>()};
    int32_t refreshTime_ = 0;
    int32_t forcedRefreshTime_ = 0;
    bool bound_ = false;
    bool redrawnOnLoad_ = false;
};

} // namespace Tarvok::Progress
