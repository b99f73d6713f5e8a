/*
 * Carries a gift from a map announcement to the completion of the script. OnScreenView lets
 * through uncancelled map views, MapOpened checks the flag and the subclass's condition, and
 * OpenGift collects the rewards and opens the window, whose callback completes the script. Between
 * opening and completion, giftShown_ marks the gift as this script's own.
 */
#include "presentation/home/tutorials/scripts/GiftScript.h"

#include "core/Deferred.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/economy/Reward.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/tutorials/scripts/GiftWindow.h"
#include "presentation/home/tutorials/scripts/TutorialRewards.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/windows/rewards/EventRewardWindow.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigatedToScreen;
using Nimbra::Statistic::NavigationEvents;

GiftScript::GiftScript(std::string id, Progress::TutorialFlags flag, TutorialManager& manager,
                       std::string messageKey, std::vector<std::string> rewardTemplates)
    : TutorialFlagScript(std::move(id), flag, manager)
    , messageKey_(std::move(messageKey))
    , rewardTemplates_(std::move(rewardTemplates)) {}

void GiftScript::BindEvents(Progress::GameProgress& gameState) {
    TutorialFlagScript::BindEvents(gameState);
    NavigationEvents::OnNavigatedToScreen().Add({this, &GiftScript::OnScreenView});
}

void GiftScript::UnbindEvents() {
    NavigationEvents::OnNavigatedToScreen().Remove({this, &GiftScript::OnScreenView});
}

void GiftScript::OnScreenView(NavigatedToScreen& e) {
    // A cancelled view has been claimed already, so no gift is opened on top of it.
    if (e.IsCanceled || Complited()) return;
    if (dynamic_cast<Emvironments::Base::MapSection*>(e.CurrentScreen)) MapOpened(e);
}

void GiftScript::MapOpened(NavigatedToScreen& e) {
    if (FlagSet() || !IsActive()) return;
    // The view is claimed only if the gift is ours; otherwise the event goes on uncancelled to the
    // handlers after this one.
    if (OpenGift()) e.Cancel();
}

bool GiftScript::OpenGift() {
    // Our own gift still on screen, or being granted: keep the view, open nothing.
    if (giftShown_) return true;
    // giftShown_ is false here, so the open window belongs to another script. This gift waits for
    // a later map view.
    if (GiftWindow::IsOpen()) return false;
    std::vector<core::Ref<Progress::Reward>> rewards;
    // One template can yield several rewards, and all templates share one window: two templates
    // giving two and one rewards make a list of three, in template order.
    for (const std::string& name : rewardTemplates_)
        for (core::Ref<Progress::Reward>& reward : TutorialRewards::CreateAll(*GameState(), name))
            rewards.push_back(std::move(reward));
    auto window = GiftWindow::Open(std::move(rewards), messageKey_,
                                   core::Weakly(this, [](GiftScript& self) { self.Complite(); }));
    // A refused opening returns an empty reference and leaves this false, so the next map view
    // tries again. Once true it is not cleared, and later map views end at the first test above.
    giftShown_ = static_cast<bool>(window);
    return giftShown_;
}

} // namespace Tarvok::GUI::Tutorial
