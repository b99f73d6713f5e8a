/*
 * Draws sets of rewarded offers from weighted pools, tracks the views each still needs, and saves
 * them with their refresh times. The collection starts with a fresh draw or restores the saved
 * offers while their time runs. An offer becomes ready when its views run out and then gives its
 * reward once. PlayerReady starts the tick that allows another refresh after its rest, and
 * RefreshByAds uses that permission up. Observers receive every new set as a whole list through
 * Publish.
 */
#include "domain/progress/offers/AdsOffers.h"

#include "core/math/Random.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/offers/AdsOffersNotifications.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace Tarvok::Progress {
namespace {
using Nimbra::FApplication;

int32_t Now() { return FApplication::Time().LocalTime(); }

// Adds in 64 bits and stops at INT32_MAX, so a late start time cannot wrap round to a negative
// one.
int32_t Later(int32_t from, int seconds) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{from} + seconds, INT32_MAX));
}

} // namespace

core::Ref<AdsOffersCollectionPrefab> AdsOffersCollectionPrefab::Load(const ConfigSource& source,
                                                                     const RewardPrefabContext& context) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath, context);
}

core::Ref<AdsOffersCollectionPrefab> AdsOffersCollectionPrefab::FromJson(const core::Json& collection,
                                                                         std::string_view file,
                                                                         const RewardPrefabContext& context) {
    auto result = core::Make<AdsOffersCollectionPrefab>();
    const ConfigNode root(std::string(file), "", collection);
    // Shared by all pools, because ParseOffers looks a saved offer up by its id alone, without a
    // pool name.
    std::set<std::string> names;
    size_t drawable = 0;
    for (const ConfigNode& node : root.Array("pools")) {
        AdsOffersScripablePool pool;
        pool.PoolName = node.String("name", "PoolName");
        pool.PoolWight = node.Int("weight", 100);
        if (pool.PoolWight < 0) node.Fail("weight", "must not be negative");
        for (const ConfigNode& offer : node.Array("offers")) {
            std::string id = offer.String("id");
            if (!names.insert(id).second) offer.Fail("id", "is used twice");
            const int views = offer.Int("ads");
            if (views < 1) offer.Fail("ads", "must be at least 1");
            pool.Rewards.push_back(core::Make<AdsOffersPrefab>(
                std::move(id), views, ReadRewardPrefab(offer.Child("reward"), context)));
        }
        // A drawn pool must have something to give. One with weight 0 may be empty, as it is never
        // drawn, but any offers it has can still be found by GetByUid and so restored from a save.
        if (pool.PoolWight > 0 && pool.Rewards.empty())
            node.Fail("offers", "must not be empty while weighted");
        if (pool.PoolWight > 0) drawable += pool.Rewards.size();
        result->pools_.push_back(std::move(pool));
    }
    // GenerateOffers repeats its draw until the set is full of different templates, so with too
    // few it would never finish. Pools of weight 0 do not count towards the number.
    if (drawable < kSetSize)
        root.Fail("pools",
                  fmt::format("must offer at least {} distinct templates that can be drawn", kSetSize));
    return result;
}

const AdsOffersScripablePool* AdsOffersCollectionPrefab::GetRandomPool() const {
    int64_t total = 0;
    for (const AdsOffersScripablePool& pool : pools_)
        total += pool.PoolWight;
    if (total <= 0) return nullptr;
    int64_t pick = core::SharedRandom().Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    for (const AdsOffersScripablePool& pool : pools_) {
        // With weights 100, 0 and 50, a pick of 120 falls to 20, stays at 20, then drops to -30
        // and selects the third pool. Picks 0 to 99 select the first, and a weight of 0 can never
        // turn the pick negative.
        pick -= pool.PoolWight;
        if (pick < 0) return &pool;
    }
    return nullptr;
}

// Draws the pool by weight and then an offer evenly within it, so offers share their pool's
// weight: four in a pool of 100 count 25 each, while a lone offer in a pool of 50 counts 50.
const AdsOffersPrefab* AdsOffersCollectionPrefab::GetRandom() const {
    const AdsOffersScripablePool* pool = GetRandomPool();
    if (!pool || pool->Rewards.empty()) return nullptr;
    return pool
        ->Rewards[static_cast<size_t>(core::SharedRandom().Range(0, static_cast<int>(pool->Rewards.size())))]
        .Get();
}

// An empty pool name searches every pool. Null means that the configuration no longer has the
// template.
AdsOffersPrefab* AdsOffersCollectionPrefab::GetByUid(std::string_view uid, std::string_view poolName) const {
    for (const AdsOffersScripablePool& pool : pools_) {
        if (!poolName.empty() && pool.PoolName != poolName) continue;
        for (const core::Ref<AdsOffersPrefab>& prefab : pool.Rewards)
            if (prefab->Id() == uid) return prefab.Get();
    }
    return nullptr;
}

// The reward is created once, with the offer, so the one on show is the one GetReward later
// applies.
AdsOffer::AdsOffer(int index, AdsOffersCollection& collection, core::Ref<AdsOffersPrefab> prefab)
    : _collection(collection)
    , prefab_(std::move(prefab))
    , reward_(Settled(prefab_->CreateReward()))
    , index_(index) {
    SetViewsLeft(prefab_->AdsCount());
}

void AdsOffer::SetViewsLeft(int views) {
    viewsLeft_.Set(views);
    // A taken offer never becomes ready again: its reward is granted once.
    if (views <= 0 && state_.Value() != AdsOfferLotState::Taked) state_.Set(AdsOfferLotState::RewardReady);
    _collection.Progress().MarkAsDirty();
}

core::Ref<Reward> AdsOffer::GetReward() {
    if (state_.Value() != AdsOfferLotState::RewardReady) return nullptr;
    // The state moves on before the reward is applied, so a second call, even one made during
    // Apply, gets null.
    state_.Set(AdsOfferLotState::Taked);
    reward_->Apply(_collection.Progress(), "adsOfferReward");
    _collection.Progress().MarkAsDirty();
    return reward_;
}

void AdsOffer::Parce(const core::Json& root) {
    // An unknown state is kept as saved, so a newer game's value survives the next write.
    state_.Set(static_cast<AdsOfferLotState>(root.Get(JSON_LOT_STATE).AsInt(0)));
    // The state is restored before the views because SetViewsLeft consults it: a saved Adsing
    // offer with 0 views left becomes RewardReady here.
    const AdsOfferLotState state = state_.Value();
    // Only an offer still open reloads its views; any other keeps those of its template.
    if (state == AdsOfferLotState::Adsing || state == AdsOfferLotState::RewardReady)
        SetViewsLeft(root.Get(JSON_VIEW_LEFT).AsInt(prefab_->AdsCount()));
    // The amount shown since the offer was drawn; a file from before amounts were kept
    // has none, and the offer keeps the one drawn now.
    auto* amount = dynamic_cast<AmountReward*>(reward_.Get());
    // A value that is not an integer is ignored like a missing one.
    const core::Json saved = root.Get(JSON_AMOUNT);
    if (amount && saved.IsInteger()) amount->RestoreAmount(saved.AsInt(amount->Amount()));
}

void AdsOffer::WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteString(JSON_PREFAB_UID, prefab_->Id());
    writer.WriteInt(JSON_VIEW_LEFT, viewsLeft_.Value());
    writer.WriteInt(JSON_LOT_STATE, static_cast<int32_t>(state_.Value()));
    // Only rewards that carry an amount write one; Parce makes the same distinction when reading.
    if (const auto* amount = dynamic_cast<const AmountReward*>(reward_.Get()))
        writer.WriteInt(JSON_AMOUNT, amount->Amount());
    writer.EndMap();
}

AdsOffersCollection::AdsOffersCollection(GameProgress& progress, core::Ref<AdsOffersCollectionPrefab> prefab)
    : progress_(progress)
    , prefab_(std::move(prefab)) {}

// The tick must not call a destroyed collection. At shutdown the application's environments may
// already be gone, and then there is nothing to unsubscribe from.
AdsOffersCollection::~AdsOffersCollection() {
    if (bound_ && FApplication::HasEnvironments())
        FApplication::Time().OnTick.Remove({this, &AdsOffersCollection::DelaysCheck});
}

// Each set is a new constant list, so a reader still holding the former one does not see it
// change.
void AdsOffersCollection::Publish(AdsOfferList list) {
    offers_.Set(std::make_shared<const AdsOfferList>(std::move(list)));
}

void AdsOffersCollection::GenerateOffers() {
    AdsOfferList list;
    std::set<const AdsOffersPrefab*> drawn;
    // Validated at load: at least five templates can be drawn, so this ends.
    while (static_cast<int>(list.size()) < FREE_OFFERS_COUNT) {
        const AdsOffersPrefab* prefab = prefab_->GetRandom();
        // A template already in this set is drawn again, which keeps the offers of one set
        // distinct.
        if (!prefab || !drawn.insert(prefab).second) continue;
        list.push_back(
            core::Make<AdsOffer>(static_cast<int>(list.size()), *this,
                                 core::Ref<AdsOffersPrefab>(const_cast<AdsOffersPrefab*>(prefab))));
    }
    Publish(std::move(list));
    refreshTime_ = Later(FApplication::Time().ServerTime(), AUTO_REFRESH_DELAY);
    progress_.MarkAsDirty();
}

void AdsOffersCollection::InitNew() { GenerateOffers(); }

void AdsOffersCollection::Parce(const core::Json& root) {
    Publish({});
    refreshTime_ = root.Get(JSON_REFRESH_TIME).AsInt(0);
    forcedRefreshTime_ = root.Get(JSON_FORCED_REFRESH_TIME).AsInt(0);
    // A clock set back leaves at most one rest of each kind to wait.
    refreshTime_ = std::min(refreshTime_, Later(Now(), AUTO_REFRESH_DELAY));
    forcedRefreshTime_ = std::min(forcedRefreshTime_, Later(Now(), ADS_REFRESH_DELAY));
    // A save without a refresh time reads as 0 and so gets a new draw.
    if (Now() < refreshTime_) {
        ParseOffers(root);
    } else {
        GenerateOffers();
        // Loading forgets the marks made while reading; the redraw is saved once ready.
        redrawnOnLoad_ = true;
    }
    // Allows the refresh at once if its rest ended while the game was closed, without waiting for
    // the first tick.
    DelaysCheck();
}

void AdsOffersCollection::ParseOffers(const core::Json& root) {
    AdsOfferList list;
    const core::Json saved = root.Get(JSON_OFFERS);
    if (saved.IsArray())
        for (const core::Json& entry : saved.Items()) {
            AdsOffersPrefab* prefab = entry.IsObject()
                                          ? prefab_->GetByUid(entry.Get(AdsOffer::JSON_PREFAB_UID).AsString())
                                          : nullptr;
            // Offers whose template has gone are dropped without replacement. Indexes count the
            // kept ones: of a, b and c with b gone, c gets index 1.
            if (!prefab) continue;
            auto offer = core::Make<AdsOffer>(static_cast<int>(list.size()), *this, core::Ref(prefab));
            offer->Parce(entry);
            list.push_back(offer);
        }
    Publish(std::move(list));
}

void AdsOffersCollection::WriteJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.BeginArray(JSON_OFFERS);
    for (const core::Ref<AdsOffer>& offer : *offers_.Value())
        offer->WriteJSON(writer);
    writer.EndArray();
    writer.WriteInt(JSON_REFRESH_TIME, refreshTime_);
    writer.WriteInt(JSON_FORCED_REFRESH_TIME, forcedRefreshTime_);
    writer.EndMap();
}

void AdsOffersCollection::PlayerReady() {
    // Comes before the early return, so a redraw made by a later load is still marked when the
    // tick is already bound.
    if (redrawnOnLoad_) progress_.MarkAsDirty();
    redrawnOnLoad_ = false;
    // Repeated calls must not subscribe to the tick twice.
    if (bound_) return;
    FApplication::Time().OnTick.Add({this, &AdsOffersCollection::DelaysCheck});
    bound_ = true;
}

void AdsOffersCollection::DelaysCheck() {
    // The flag is set only when it is still down, so ticks after the rest has ended do not set it
    // again.
    if (Now() >= forcedRefreshTime_ && !ableRefresh_.Value()) ableRefresh_.Set(true);
}

void AdsOffersCollection::RefreshByAds() {
    if (!ableRefresh_.Value()) return;
    GenerateOffers();
    // The new time is set before the flag is lowered, because DelaysCheck would raise the flag
    // again if it still saw the old one.
    forcedRefreshTime_ = Later(Now(), ADS_REFRESH_DELAY);
    ableRefresh_.Set(false);
}

void AdsOffersCollection::PushRequest(NotificationRequest& request) const {
    // A refresh that is already available needs no reminder; otherwise the delay is what remains
    // of the rest.
    if (!ableRefresh_.Value()) request.Add(AdsOffersReady(forcedRefreshTime_ - Now()));
    request.Add(AdsOffersReadyForUpdate(refreshTime_ - Now()));
}

} // namespace Tarvok::Progress
