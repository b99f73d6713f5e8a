#pragma once
// The battle's progress as the HUD shows it: stars, score, the kill chain with its
// tier and the progress inside the tier, and the rewards collected so far. Each
// value is observable; only this view sets them, from every snapshot.
#include "domain/simulation/core/ChangeRecords.h"
#include "framework/observables/ObservableValuePrivate.h"

namespace Tarvok::Battle::FrontEnd {

class LevelFrontEnd;

class PlayerProgresView : public core::Object {
public:
    static constexpr int CHAIN_TIER_LENGTH = 10;
    static constexpr int CHAIN_TIER_MAX = 8;

    explicit PlayerProgresView(LevelFrontEnd& level);

    void Syncronize(int scores, int chainLength, int stars, const Core::RewardList& rewards);
    // Doubles the stars once; later snapshots no longer change them.
    void DoubleStars();

    Nimbra::Common::IObservableValueProvider<int>& StarsCollected() const { return *_stars; }
    Nimbra::Common::IObservableValueProvider<int>& Scores() const { return *_scores; }
    Nimbra::Common::IObservableValueProvider<int>& ChainLength() const { return *_chain; }
    Nimbra::Common::IObservableValueProvider<int>& ChainTier() const { return *_tier; }
    Nimbra::Common::IObservableValueProvider<int>& ChainTierProgress() const { return *_tierProgress; }
    const Core::RewardList& Rewards() const { return _rewards; }

private:
    using Value = Nimbra::Common::ObservableValuePrivate<int>;
    void ChainChanged(int chain);

    LevelFrontEnd* _level;
    Value::Setter _setStars, _setScores, _setChain, _setTier, _setTierProgress;
    core::Ref<Value> _stars, _scores, _chain, _tier, _tierProgress;
    Core::RewardList _rewards;
    bool _startsDoubbled = false;
};

} // namespace Tarvok::Battle::FrontEnd
