/*
 * Answers events of the game's progress with windows: a gold shortage, granted rewards and a
 * crate. The shortage and reward paths first ask whether the GUI is active. Without it the two
 * reward methods return silently, while the shortage question goes to the base presenter, so a
 * caller still gets an answer.
 */
#include "gui/windows/rewards/WindowsPresenter.h"

#include "gui/kit/windows/PopUpWindow.h"
#include "gui/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "gui/windows/rewards/CrateWindows.h"
#include "gui/windows/rewards/RewardTakedWindow.h"
#include "progress/economy/GrantRewards.h"
#include "ui/gui/GUI.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

std::shared_ptr<WindowsPresenter> WindowsPresenter::WithGoldGate() {
    return std::make_shared<WindowsPresenter>(
        [](int value) { return GoldNotEnoughWindowOffer::CheckAndCreate(value); });
}

bool WindowsPresenter::GoldShortage(int value, int gold) {
    // The gate's result is the caller's result, and it sees only the value, not the gold. The base
    // is asked when either the gate or the active GUI is absent.
    if (goldGate_ && UI::GUI::Active()) return goldGate_(value);
    return IProgressPresenter::GoldShortage(value, gold);
}

void WindowsPresenter::CloseAllPopUps() { PopUpWindow::CloseAll(); }

void WindowsPresenter::ShowRewards(const std::vector<core::Ref<Progress::Reward>>& rewards,
                                   const Progress::IRewardSourceModel& source) {
    // An empty list opens nothing, so a grant without rewards shows no blank window.
    if (!UI::GUI::Active() || rewards.empty()) return;
    UI::New<RewardTakedWindow>(rewards, RewardSource::Model(source.ModelPath()))->AppendToRoot();
}

void WindowsPresenter::ShowCrate(const Progress::Reward_Crate& reward, Progress::BuyableSlot* slot) {
    if (!UI::GUI::Active()) return;
    if (slot) {
        UI::New<CrateTakedWindow>(*slot, nullptr);
        return;
    }
    // A crate no bought slot can hold is shown as any other reward.
    core::Ref<Progress::Reward> shown(const_cast<Progress::Reward_Crate*>(&reward));
    UI::New<RewardTakedWindow>(std::vector<core::Ref<Progress::Reward>>{shown}, RewardSource::Hidden())
        ->AppendToRoot();
}

} // namespace Tarvok::GUI::Components
