/*
 * Adds two things to the gift script: a condition read from the journey's win and loss totals, and
 * a window listener that hides the upgrade button until completion. The listener is subscribed and
 * removed together with the base class's events.
 */
#include "presentation/home/tutorials/scripts/SecondFailOrSecondWin.h"

#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/windows/items/EquipmentItemWindow.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigationEvents;

SecondFailOrSecondWin::SecondFailOrSecondWin(TutorialManager& manager)
    : GiftScript("second.fail", LINKED_FLAG, manager, "tutorial.gift.upgrade",
                 {"SecondFail_1", "SecondFail_2"}) {}

bool SecondFailOrSecondWin::IsActive() const {
    if (!GameState()) return false;
    const Progress::Journay& journey = GameState()->Journey();
    // The totals are tested separately, not added up: one loss and one win leave the script
    // inactive, while two losses and no win make it active.
    return journey.TotalLoses() > 1 || journey.TotalWins() > 1;
}

void SecondFailOrSecondWin::BindEvents(Progress::GameProgress& gameState) {
    GiftScript::BindEvents(gameState);
    NavigationEvents::OnNavigatedToWindow().Add({this, &SecondFailOrSecondWin::OnWindowView});
}

void SecondFailOrSecondWin::UnbindEvents() {
    GiftScript::UnbindEvents();
    // Must name the same object and method as the Add call, since that pair identifies the handler
    // to remove.
    NavigationEvents::OnNavigatedToWindow().Remove({this, &SecondFailOrSecondWin::OnWindowView});
}

void SecondFailOrSecondWin::OnWindowView(Nimbra::Statistic::NavigatedToWindow& e) {
    if (Complited()) return;
    if (auto* window = dynamic_cast<Components::EquipmentItemWindow*>(e.Window))
        window->GetUpgradeButton().Hide();
}

} // namespace Tarvok::GUI::Tutorial
