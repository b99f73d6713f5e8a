/*
 * Ties a booster's window to one fitting slot. The button handlers write to the slot and leave the
 * window's own elements alone; the binding on the slot's booster then calls ChangeSlotBooster,
 * which picks the label and action or replaces the button with a countdown. Changes made to the
 * slot elsewhere therefore reach the window by the same path.
 */
#include "presentation/windows/items/BoosterItemWindow.h"

#include "core/Deferred.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
// Looked up at each use instead of being stored, so calls go to the current game state's fitting.
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
} // namespace

// The base is initialised before the members, so it gets its copy of the ref before the move
// empties item.
BoosterItemWindow::BoosterItemWindow(int slot, core::Ref<ItemBooster> item)
    : NewItemWindow(item)
    , _slot(slot)
    , _booster(std::move(item)) {}

BoosterItemWindow::~BoosterItemWindow() = default;

void BoosterItemWindow::SetUp() {
    NewItemWindow::SetUp();
    itemIconHolder().Height(550.0f);
    SetTitle("hangar.slot.type.booster");
    parametrsBlock_ = UI::New<NewBoosterCharacteristicBlock>(_booster);
    parametrsBlock_->Style("center:0;top:900;z-index:5;height:500;").AppendTo(*this);
    _installDisarmButton =
        UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.deactivate", true);
    _installDisarmButton->Style("width:485;height:174;center:0;bottom:422;z-index:5;")
        .SetName("disarmButton")
        .AppendTo(*this);
    _installDisarmButton->Appear();
    // Bound last, because the callback works on _installDisarmButton.
    BindWhileAlive(*this, TheFitting().GetBoosterSlot(_slot).Booster(),
                   [this](const core::Ref<ItemBooster>& fitted) { ChangeSlotBooster(fitted.Get()); });
}

void BoosterItemWindow::ChangeSlotBooster(ItemBooster* fitted) {
    // Compares Uids rather than addresses, so another object for the same booster also counts as
    // fitted. An empty slot arrives as null and falls through to the activate branch.
    if (fitted && fitted->Uid() == _booster->Uid()) {
        if (!_booster->IsUnmontable()) {
            // The callback can run again for the same booster; the old timer is removed so that
            // two do not lie on top of each other.
            if (boosterTimer_) boosterTimer_->Remove();
            boosterTimer_ = UI::New<Helpers::ExpireTimer>(
                true, std::nullopt, Helpers::TimerStringType::numbersOnly, 1.5f, 4.0f, 0.0f);
            boosterTimer_->Style("width:500;height:100;center:0;bottom:500;z-index:5;")
                .SetName("Deactivate Timer")
                .AppendTo(*this);
            boosterTimer_->TextSetting(UI::Unit(60.0f, UI::UnitType::points), UI::TextAlign::center,
                                       UI::TextVAlign::middle);
            boosterTimer_->StartTimer(_booster->ExpierTime);
            // The timer's signal holds the window weakly, so it does not keep a closed window
            // alive.
            boosterTimer_->onTimerStopping.Connect(
                core::Weakly(this, [](BoosterItemWindow& self) { self.Close(); }));
            boosterTimer_->Appear();
            _installDisarmButton->Hide();
            return;
        }
        _installDisarmButton->SetLabelText("button.deactivate", true);
        _installDisarmButton->SetAction(
            core::Weakly(this, [](BoosterItemWindow& self) { self.DeactivateBooster(); }), false);
        return;
    }
    // Reached when the slot is empty or holds a different booster; activating then puts this one
    // in its place.
    _installDisarmButton->SetLabelText("button.activate", true);
    _installDisarmButton->SetAction(
        core::Weakly(this, [](BoosterItemWindow& self) { self.ActivateBooster(); }), false);
}

void BoosterItemWindow::ActivateBooster() { TheFitting().GetBoosterSlot(_slot).SetBooster(_booster); }
void BoosterItemWindow::DeactivateBooster() { TheFitting().GetBoosterSlot(_slot).SetBooster(nullptr); }

} // namespace Tarvok::GUI::Components
