#pragma once
// The result of one battle as it grows: enemies spawned, destroyed and slipped past,
// the chain of kills and its tier, score, collected stars, agents, rewards and how
// the player died. The view, the HUD and the end screens read it; at the end the
// stars are credited once through the injected sink.
#include "core/Math.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Battle::Core {

enum class SecondChance : uint8_t { None = 0, Rewarded = 1, Coins = 2 };

// The star count carried through the modifiers of the player's perks.
class StarsAccrualData {
public:
    StarsAccrualData(int32_t count, float baseFactor)
        : _count(count)
        , _modiFactor(baseFactor) {}
    void AddModificatorFactor(float factor) { _modiFactor += factor; }
    // The factor times the count, rounded to the nearest integer, halves to even.
    int32_t Count() const;

private:
    int32_t _count;
    float _modiFactor;
};

struct StarAccrualModification {
    std::string ModificationSourceName;
    float Factor = 0.0f;
};

// What every star multiplier lists on the end screen, whatever factor it adds.
struct StarBooster30 : StarAccrualModification {
    StarBooster30()
        : StarAccrualModification{"booster.30", 0.3f} {}
};

// A perk that changes the stars credited at the end, and what the end screen lists for it.
class IStarsModificator {
public:
    virtual ~IStarsModificator() = default;
    virtual void OnStarsAccrual(StarsAccrualData& data) const = 0;
    virtual StarAccrualModification AccrualModification() const = 0;
};

// Where the end screen's crediting of stars goes (the player's consumables).
class IStarsSink {
public:
    virtual ~IStarsSink() = default;
    virtual void AddStars(int32_t count, const std::string& source) = 0;
};

class LevelProgress {
    // Declared first: the observable values below are made with them.
    Nimbra::Common::ObservableValuePrivate<int32_t>::Setter _setChain;
    Nimbra::Common::ObservableValuePrivate<int32_t>::Setter _setChainTier;

public:
    static constexpr int32_t CHAIN_TIER_LENGTH = 10;

    LevelProgress();

    void EnemySpawned() { ++SpawnedEnemyCount; }
    void EnemyDestroyed();
    void EnemySkiped();
    void AddScore(int32_t scores);
    // Stars count while the battle runs; once it is won or lost (CloseStars) the count
    // stands, so the result screens show what the crediting gives. Stars that reach
    // the jet after that are not counted.
    void AddStar(int32_t count = 1) {
        if (!_starsClosed) StarsCollected += count;
    }
    void CloseStars() { _starsClosed = true; }
    bool StarsClosed() const { return _starsClosed; }
    void AgentSpawned() { ++AgentsSpawned; }
    void AgentSaved() { ++AgentsSaved; }
    void PlayerHited() { Hited = true; }
    void FixPlayerDeath(float scrollValue, int32_t byUniqID, core::Vec2 position, bool killedByBoss);
    void AddReward(const core::Ref<Model::Reward>& reward);
    // A star modifier of a perk: it joins the crediting, and the display list gets
    // its modification. It is kept alive for as long as the result.
    void RegisterStarsModificator(std::shared_ptr<const IStarsModificator> modificator);
    // A modifier that adds a fixed factor and lists the shown modification.
    void RegisterStarsModificator(float factor, StarAccrualModification shown);
    void SetStarsDoubled(bool doubled) { StarsDoubled = doubled ? 1 : 0; }
    void SetRewardByAds(bool value) { RewardsGetByAds = value; }
    void SetContinueAfterDefeat(int32_t choice);
    // Credits the stars into the sink; returns the count credited.
    int32_t AccrualStars(IStarsSink& sink);

    int32_t Chain() const { return DestroyedChain->Get(); }
    int32_t ChainTier() const { return DestroyedChainTier->Get(); }

    int32_t DestroyedEnemyCount = 0;
    core::Ref<Nimbra::Common::ObservableValuePrivate<int32_t>> DestroyedChain;
    core::Ref<Nimbra::Common::ObservableValuePrivate<int32_t>> DestroyedChainTier;
    int32_t SpawnedEnemyCount = 0;
    int32_t SkipedEnemyCount = 0;
    int32_t StarsCollected = 0;
    int32_t AgentsSpawned = 0;
    int32_t AgentsSaved = 0;
    bool Complited = false;
    int32_t Scores = 0;
    bool Hited = false;
    RewardList Rewards;
    float LastHitScrollPosition = 0.0f;
    // Set with the first recorded death; a second death then ends the level.
    bool DiedBefore = false;
    core::Vec2 LastPlayerPosition{0.0f};
    int32_t KilledByUniqID = 0;
    bool isKilledByBoss = false;
    bool RewardsGetByAds = false;
    int32_t StarsDoubled = 0;
    std::vector<StarAccrualModification> StarAccrualModifications;
    std::vector<std::shared_ptr<const IStarsModificator>> StarsModificators;
    SecondChance SecondChanceChoose = SecondChance::None;

private:
    bool _starsClosed = false;
};

} // namespace Tarvok::Battle::Core
