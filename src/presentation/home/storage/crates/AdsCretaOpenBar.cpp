/*
 * Switches the advert slot's bar between an open button and a count-down, and grants the crate
 * when a video is completed. SetUp builds both parts and binds SlotReady to the slot's ready
 * state, which shows one part and hides the other. A tap leads to ShowAds, which locks the button,
 * starts the video and leaves the grant to the static OpenChest.
 */
#include "presentation/home/storage/crates/AdsCretaOpenBar.h"

#include "core/Deferred.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/FApplication.h"
#include "framework/common/TimeManager.h"
#include "framework/statistic/MetricsController.h"
#include "presentation/home/storage/crates/AdsCrateOpenButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/rewards/RewardSource.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "services/advertisement/VideoViewResult.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::AdsProvider;
using Nimbra::Advertisement::VideoViewResult;

AdsCretaOpenBar::AdsCretaOpenBar(Progress::AdsIntervalSlot& slot)
    : Chain(slot)
    , _adsSlot(&slot) {}

AdsCretaOpenBar::~AdsCretaOpenBar() = default;

void AdsCretaOpenBar::SetUp() {
    Chain::SetUp();
    _adsOpen = UI::New<AdsCrateOpenButton>(*_adsSlot);
    _adsOpen->Style("center:0;bottom:15;z-index:5;").AppendTo(*this);
    _adsOpen->SetAction(core::Weakly(this, [](AdsCretaOpenBar& self) { self.ShowAds(); }));

    _timer = UI::New<GUI::Helpers::ExpireTimer>(
        true, std::nullopt, GUI::Helpers::TimerStringType::lettersAndNumbers, 1.0f, 4.0f, 0.0f);
    _timer->Style("bottom:50;center:0;width:100%;height:100;").SetName("_timer").AppendTo(*this);
    _timer->TextSetting(UI::Unit(70.0f, UI::UnitType::points), UI::TextAlign::center, UI::TextVAlign::middle);

    // Bound last, because SlotReady uses both the button and the timer, and they must exist by the
    // time a value arrives.
    GUI::BindWhileAlive<bool>(
        *this, _adsSlot->IsReady(),
        core::Weakly(this, [](AdsCretaOpenBar& self, bool ready) { self.SlotReady(ready); }));
}

void AdsCretaOpenBar::SlotReady(bool ready) {
    _ready = ready;
    if (ready) {
        _adsOpen->Appear();
        _timer->Desappear();
        return;
    }
    _adsOpen->Desappear();
    // The count-down runs on the server clock; the slot keeps its own.
    auto& time = Nimbra::FApplication::Time();
    // The offset between the clocks is added to the slot's time: a ready time of 1000 with the
    // server at 560 and the local clock at 500 gives 1000 + 60 = 1060.
    _timer->StartTimer(_adsSlot->ReadyTime() + (time.ServerTime() - time.LocalTime()));
    _timer->Appear();
}

void AdsCretaOpenBar::ShowAction() {
    Chain::ShowAction();
    // A bar shown while its slot cools down offers no video, so no reward spot is logged for it.
    if (_ready && Progress::Game::HasState()) Progress::Game::State().Stat().LogRewardSpot(PLACING_NAME);
}

void AdsCretaOpenBar::ShowAds() {
    // Locked before the checks so that a second tap cannot start another video. The early return
    // unlocks it, and so does the callback if the bar is still there.
    _adsOpen->SetActive(false, true);
    if (!_adsSlot->IsReadyToOpen() || !AdsProvider::HasActive()) {
        _adsOpen->SetActive(true, true);
        return;
    }
    // The grant goes through the slot, which the callback keeps; only the button
    // needs the bar.
    AdsProvider::active().Rewarded().Start(
        [slot = _adsSlot, weak = core::Weak<AdsCretaOpenBar>(this)](VideoViewResult result) {
            Nimbra::Statistic::MetricsController::LogCustomEvent(
                "debug", Nimbra::Statistic::CustomEventParam("ads_chest", static_cast<int>(result)));
            // Any other result grants nothing, yet the button is still unlocked below so that the
            // player can try again.
            if (result == VideoViewResult::Complited) OpenChest(*slot);
            if (AdsCretaOpenBar* self = weak.Get(); self && !self->IsRemoved())
                self->_adsOpen->SetActive(true, true);
        },
        PLACING_NAME);
}

void AdsCretaOpenBar::OpenChest(Progress::AdsIntervalSlot& slot) {
    // Checked before the crate is opened, so that no crate is used up without a state to receive
    // its reward.
    if (!Progress::Game::HasState()) return;
    core::Ref<Progress::Reward> reward = slot.OpenSingle();
    if (!reward) return;
    // Applied before the window is built, so the grant does not depend on what happens to the
    // window.
    reward->Apply(Progress::Game::State(), kOpenSource);
    UI::New<GUI::Components::RewardTakedWindow>(
        std::vector<core::Ref<Progress::Reward>>{reward},
        GUI::Components::RewardSource::FromCrate(core::Ref<Progress::Chest>(&slot.Crate())))
        ->AppendToRoot();
}

} // namespace Tarvok::Emvironments::Base
