/*
 * Turns the figures of each snapshot into observable values for the HUD. Syncronize writes the raw
 * numbers, and the chain value then drives the tier and tier progress through an observer bound in
 * the constructor. DoubleStars cuts the star count off from later snapshots.
 */
#include "presentation/battleview/level/PlayerProgresView.h"

#include "domain/simulation/core/LevelProgress.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

PlayerProgresView::PlayerProgresView(LevelFrontEnd& level)
    : _level(&level)
    , _stars(core::Make<Value>("playerStars", 0, _setStars))
    , _scores(core::Make<Value>("playerScores", 0, _setScores))
    , _chain(core::Make<Value>("ChainLength", 0, _setChain))
    , _tier(core::Make<Value>("ChainTier", 0, _setTier))
    , _tierProgress(core::Make<Value>("ChainTierProgress", 0, _setTierProgress)) {
    _chain->BindObserver(
        {this, [this](Nimbra::Common::ObservableValueChanged<int>& e) { ChainChanged(e.Value()); }});
}

void PlayerProgresView::Syncronize(int scores, int chainLength, int stars, const Core::RewardList& rewards) {
    if (!_startsDoubbled) _setStars(stars);
    _setScores(scores);
    _setChain(chainLength);
    _rewards = rewards;
}

// Tiers are ten steps long and stop at 8, where progress stays full: a chain of 47 gives tier 4
// with progress 7, while 80 or more gives tier 8 with progress 10.
void PlayerProgresView::ChainChanged(int chain) {
    const int lastTierStart = CHAIN_TIER_LENGTH * (CHAIN_TIER_MAX + 1);
    const int tier = chain < lastTierStart ? chain / CHAIN_TIER_LENGTH : CHAIN_TIER_MAX;
    _setTier(tier);
    _setTierProgress(tier > CHAIN_TIER_MAX - 1 ? CHAIN_TIER_LENGTH : chain % CHAIN_TIER_LENGTH);
}

void PlayerProgresView::DoubleStars() {
    if (_startsDoubbled) return;
    _startsDoubbled = true;
    _setStars(_stars->Get() * 2);
    if (Core::LevelProgress* progress = _level->LevelProgress()) progress->SetStarsDoubled(true);
}

} // namespace Tarvok::Battle::FrontEnd
