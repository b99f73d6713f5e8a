#pragma once
// The profile's view of the screens: it shows what a purchase or a stage granted in
// the reward window, a granted crate in the crate-taken pop-up of its slot, closes
// the current pop-up, and passes gold spendings through the gate it is given. With no
// interface on screen it shows nothing; the grants are the profile's and stand.
#include "domain/progress/root/IProgressPresenter.h"

#include <functional>
#include <memory>

namespace Tarvok::GUI::Components {

class WindowsPresenter : public Progress::IProgressPresenter {
public:
    // True when the gate opened its window and the spending must stop.
    using GoldGate = std::function<bool(int value)>;

    explicit WindowsPresenter(GoldGate goldGate = nullptr)
        : goldGate_(std::move(goldGate)) {}
    // The game's presenter: gold spendings pass the not-enough-gold gate and its pop-ups,
    // the sale's pop-up holding the sale's gold cards.
    static std::shared_ptr<WindowsPresenter> WithGoldGate();

    bool GoldShortage(int value, int gold) override;
    void CloseAllPopUps() override;
    void ShowRewards(const std::vector<core::Ref<Progress::Reward>>& rewards,
                     const Progress::IRewardSourceModel& source) override;
    void ShowCrate(const Progress::Reward_Crate& reward, Progress::BuyableSlot* slot) override;

private:
    GoldGate goldGate_;
};

} // namespace Tarvok::GUI::Components
