/*
 * Gathers what happens in a battle into counters and at the end turns the collected stars into a
 * credited amount. Kills feed a chain whose tier multiplies the score, and a skipped enemy sets
 * both back to zero. Chain and tier are written through private setters that the constructor
 * passes to the observables. Modifiers must be registered before AccrualStars, which runs them
 * over one StarsAccrualData and pays the sink.
 */
#include "domain/simulation/core/LevelProgress.h"

#include <cmath>

namespace Tarvok::Battle::Core {

// Factors are summed, not multiplied: a base of 1.0 with 0.3 and 0.2 added turns 10 stars into 15.
int32_t StarsAccrualData::Count() const {
    const float product = _modiFactor * static_cast<float>(_count);
    return static_cast<int32_t>(std::nearbyint(product));
}

LevelProgress::LevelProgress()
    : DestroyedChain(
          core::Make<Nimbra::Common::ObservableValuePrivate<int32_t>>("destroyedChain", 0, _setChain))
    , DestroyedChainTier(core::Make<Nimbra::Common::ObservableValuePrivate<int32_t>>("destroyedChainTier", 0,
                                                                                     _setChainTier)) {
    Rewards.reserve(10);
}

void LevelProgress::EnemyDestroyed() {
    ++DestroyedEnemyCount;
    const int32_t chain = Chain() + 1;
    _setChain(chain);
    // Integer division: kill 9 gives tier 0 and kill 10 gives tier 1. The tier setter runs just on
    // such a step.
    const int32_t tier = chain / CHAIN_TIER_LENGTH;
    if (tier != ChainTier()) _setChainTier(tier);
}

void LevelProgress::EnemySkiped() {
    ++SkipedEnemyCount;
    _setChain(0);
    _setChainTier(0);
}

// Tier 0 leaves the points as they are; 50 points at tier 2 add 150.
void LevelProgress::AddScore(int32_t scores) { Scores += scores * (ChainTier() + 1); }

void LevelProgress::FixPlayerDeath(float scrollValue, int32_t byUniqID, core::Vec2 position,
                                   bool killedByBoss) {
    LastHitScrollPosition = scrollValue;
    LastPlayerPosition = position;
    KilledByUniqID = byUniqID;
    isKilledByBoss = killedByBoss;
    DiedBefore = true;
}

void LevelProgress::AddReward(const core::Ref<Model::Reward>& reward) {
    if (!reward) return;
    for (auto& other : Rewards) {
        // The first stackable match absorbs the reward; without one it becomes its own entry.
        if (reward->IsStackable(*other)) {
            other->StackWith(*reward);
            return;
        }
    }
    Rewards.push_back(reward);
}

namespace {
class FixedStarsModificator : public IStarsModificator {
public:
    FixedStarsModificator(float factor, StarAccrualModification shown)
        : _factor(factor)
        , _shown(std::move(shown)) {}
    void OnStarsAccrual(StarsAccrualData& data) const override { data.AddModificatorFactor(_factor); }
    StarAccrualModification AccrualModification() const override { return _shown; }

private:
    float _factor;
    StarAccrualModification _shown;
};
} // namespace

void LevelProgress::RegisterStarsModificator(std::shared_ptr<const IStarsModificator> modificator) {
    // Must come before the push below, whose move leaves modificator null.
    StarAccrualModifications.push_back(modificator->AccrualModification());
    StarsModificators.push_back(std::move(modificator));
}

void LevelProgress::RegisterStarsModificator(float factor, StarAccrualModification shown) {
    RegisterStarsModificator(std::make_shared<FixedStarsModificator>(factor, std::move(shown)));
}

void LevelProgress::SetContinueAfterDefeat(int32_t choice) {
    SecondChanceChoose =
        choice == 1 ? SecondChance::Rewarded : (choice == 3 ? SecondChance::Coins : SecondChance::None);
}

int32_t LevelProgress::AccrualStars(IStarsSink& sink) {
    StarsAccrualData data(StarsCollected, 1.0f);
    for (const auto& modificator : StarsModificators)
        modificator->OnStarsAccrual(data);
    // Doubling follows rounding: 3 stars at factor 1.5 give 4, then 8, not 9. Nothing is reset
    // here, so a second call pays again.
    const int32_t count = data.Count() * (StarsDoubled + 1);
    sink.AddStars(count, "level");
    return count;
}

} // namespace Tarvok::Battle::Core
