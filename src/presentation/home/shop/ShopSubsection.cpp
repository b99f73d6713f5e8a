/*
 * Gives the shop's tabs their common frame, announcements and timed exit. ShowAction queues the
 * navigation event but raises the shop event immediately, while Desappear hands the caller's
 * continuation to a timer. Removal withdraws the tab from the navigation events.
 */
#include "presentation/home/shop/ShopSubsection.h"

#include "core/Deferred.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/Timer.h"

namespace Tarvok::Emvironments::Base {

using Nimbra::Statistic::NavigationEvents;

ShopSubsection::ShopSubsection() = default;
ShopSubsection::~ShopSubsection() = default;

void ShopSubsection::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:1950;top:360;z-index:10;").SetName("StorageSection");
}

void ShopSubsection::SendNavigationEvent() {
    // The queued call can arrive after the tab was removed, and a removed tab must not be
    // announced as the current screen.
    if (!IsRemoved()) NavigationEvents::NavigatedToScreen(this);
}

void ShopSubsection::Desappear(std::function<void()> endAction) {
    // An empty action starts no timer.
    if (!endAction) return;
    // The continuation belongs to whoever asked; it runs even when this tab is gone.
    Nimbra::Common::Timer::Create(kDesappearSeconds, std::move(endAction), kDesappearTimerName);
}

void ShopSubsection::ShowAction() {
    Chain::ShowAction();
    if (!SubsectionName().empty())
        Nimbra::FApplication::AfterUpdate().Add(
            core::Weakly(this, [](ShopSubsection& self) { self.SendNavigationEvent(); }),
            kNavigationQueueName);
    const std::string shop = ShopId();
    // The game state is checked first because a tab can be shown while there is none to carry the
    // event.
    if (!shop.empty() && Progress::Game::HasState()) {
        Progress::ShopOpened opened(shop);
        Progress::Game::State().EventBus().RaiseImmediately(opened);
    }
}

void ShopSubsection::OnRemove() {
    // The navigation events were given this object's address, so they are told to drop it before
    // the element is torn down.
    NavigationEvents::Forget(this);
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
