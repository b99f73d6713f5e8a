/*
 * Shows one booster with its stats and a single button that puts it into a given slot or takes it
 * out. The button's actions only change the fitting; the binding on the slot's observable leads to
 * ChangeSlotBooster, which picks the label and action to match what is fitted. A fitted booster
 * that may not be taken out gets a countdown in place of the button, and the window closes when
 * that timer stops.
 */
#include "gui/windows/items/BoosterItemWindow.h"

#include "core/Deferred.h"
#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/buttons/LabelButton.h"
#include "gui/kit/params/Bindings.h"
#include "gui/kit/timer/ExpireTimer.h"
#include "gui/windows/items/blocks/CharacteristicsBlock.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
} // namespace

// The base is initialised before the members, so it receives item before booster_ moves from it.
BoosterItemWindow::BoosterItemWindow(int slot, core::Ref<ItemBooster> item)
    : NewItemWindow(item)
    , slot_(slot)
    , booster_(std::move(item)) {}

BoosterItemWindow::~BoosterItemWindow() = default;

void BoosterItemWindow::SetUp() {
    NewItemWindow::SetUp();
    itemIconHolder().Height(550.0f);
    SetTitle("hangar.slot.type.booster");
    parametrsBlock_ = UI::New<NewBoosterCharacteristicBlock>(booster_);
    parametrsBlock_->Style("center:0;top:900;z-index:5;height:500;").AppendTo(*this);
    installDisarmButton_ =
        UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.deactivate", true);
    installDisarmButton_->Style("width:485;height:174;center:0;bottom:422;z-index:5;")
        .SetName("disarmButton")
        .AppendTo(*this);
    installDisarmButton_->Appear();
    // Bound last, because the callback uses the button created above. The button also gets its
    // action there, not at creation.
    BindWhileAlive(*this, TheFitting().BoosterObservable(slot_),
                   [this](const core::Ref<ItemBooster>& fitted) { ChangeSlotBooster(fitted.Get()); });
}

void BoosterItemWindow::ChangeSlotBooster(ItemBooster* fitted) {
    // Boosters are matched by Uid, not by address, so a different object with the same Uid still
    // counts as this one. An empty slot fails the test and leads to the activate case.
    if (fitted && fitted->Uid() == booster_->Uid()) {
        if (!booster_->IsUnmontable()) {
            // Each further notice for the same booster builds a new timer, so the old one is
            // removed first to keep two from lying on each other.
            if (boosterTimer_) boosterTimer_->Remove();
            boosterTimer_ = UI::New<Helpers::ExpireTimer>(
                true, std::nullopt, Helpers::TimerStringType::numbersOnly, 1.5f, 4.0f, 0.0f);
            boosterTimer_->Style("width:500;height:100;center:0;bottom:500;z-index:5;")
                .SetName("Deactivate Timer")
                .AppendTo(*this);
            boosterTimer_->TextSetting(UI::Unit(60.0f, UI::UnitType::points), UI::TextAlign::center,
                                       UI::TextVAlign::middle);
            boosterTimer_->StartTimer(booster_->ExpierTime);
            boosterTimer_->onTimerStopping.Connect(
                core::Weakly(this, [](BoosterItemWindow& self) { self.Close(); }));
            boosterTimer_->Appear();
            // The button covers 422 to 596 from the bottom and the timer 500 to 600, so both
            // cannot be shown together.
            installDisarmButton_->Hide();
            return;
        }
        installDisarmButton_->SetLabelText("button.deactivate", true);
        installDisarmButton_->SetAction(
            core::Weakly(this, [](BoosterItemWindow& self) { self.DeactivateBooster(); }), false);
        return;
    }
    installDisarmButton_->SetLabelText("button.activate", true);
    installDisarmButton_->SetAction(
        core::Weakly(this, [](BoosterItemWindow& self) { self.ActivateBooster(); }), false);
}

void BoosterItemWindow::ActivateBooster() { TheFitting().SetBooster(slot_, booster_); }
void BoosterItemWindow::DeactivateBooster() { TheFitting().SetBooster(slot_, nullptr); }

} // namespace Tarvok::GUI::Components
