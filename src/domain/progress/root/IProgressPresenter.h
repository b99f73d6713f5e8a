#pragma once
// What the profile asks of the screens above it: the gold gate before a gold
// purchase, closing pop-ups, and showing what a purchase or a stage granted. The
// game wires its windows in; without them the profile runs headless.
#include "core/Ref.h"
#include "domain/progress/economy/RewardSourceModel.h"

#include <string>
#include <vector>

namespace Tarvok::Progress {

class BuyableSlot;
class Reward;
class Reward_Crate;

class IProgressPresenter {
public:
    virtual ~IProgressPresenter() = default;
    // True when the gold does not cover the value: the screens then offer gold and
    // the purchase stops.
    virtual bool GoldShortage(int value, int gold) {
        (void)value;
        (void)gold;
        return gold < value;
    }
    virtual void CloseAllPopUps() {}
    // The rewards are granted by the caller; this only shows them, opening the
    // source's chest model first.
    virtual void ShowRewards(const std::vector<core::Ref<Reward>>& rewards,
                             const IRewardSourceModel& source) {
        (void)rewards;
        (void)source;
    }
    // A crate was granted into its slot (or none that can hold it).
    virtual void ShowCrate(const Reward_Crate& reward, BuyableSlot* slot) {
        (void)reward;
        (void)slot;
    }
};

} // namespace Tarvok::Progress
