/*
 * Shows one piece of equipment with its stats, a button to fit or remove it, and either an upgrade
 * or a reforge section. Three bindings set up in SetUp drive the changing parts: whether an
 * upgrade is possible, whether a reforge is possible, and what the slot holds. The equip and
 * remove actions only write to the fitting, and the slot binding then adjusts the button. The main
 * weapon's window differs only in how it reacts to the slot.
 */
#include "gui/windows/items/EquipmentItemWindow.h"

#include "core/Deferred.h"
#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/buttons/LabelButton.h"
#include "gui/kit/params/Bindings.h"
#include "gui/windows/items/ItemButtons.h"
#include "gui/windows/items/blocks/CharacteristicsBlock.h"
#include "gui/windows/items/blocks/UpgradeBlocks.h"
#include "progress/equipment/UpgradeAvailability.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
} // namespace

// The base receives item before equipment_ moves from it, since bases are initialised first.
EquipmentItemWindow::EquipmentItemWindow(FittingSlotID slot, core::Ref<ItemEquipment> item)
    : NewItemWindow(item)
    , slot_(slot)
    , equipment_(std::move(item)) {}

EquipmentItemWindow::~EquipmentItemWindow() = default;

void EquipmentItemWindow::SetUp() {
    NewItemWindow::SetUp();
    parametrsBlock_ = UI::New<NewEquipmentCharacteristicBlock>(equipment_);
    parametrsBlock_->Style("center:0;top:800;z-index:5;").AppendTo(*this);
    // This block and the resources block below share the same place, as do the upgrade and reforge
    // buttons. ChangaReforgeAvailable shows one of each pair and hides the other.
    recieptBlock_ = UI::New<NewCraftRecieptBlock>(equipment_);
    recieptBlock_->Style("top:1525;center:0;z-index:5;").AppendTo(*this);
    resourcesBlock_ = UI::New<NewNecesResourcesBlock>(equipment_);
    resourcesBlock_->Style("top:1525;center:0;z-index:5;").AppendTo(*this);

    installDisarmButton_ = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.disarm", true);
    installDisarmButton_->Style("width:520;height:190;center:-255;bottom:410;z-index:5;")
        .SetName("disarmButton")
        .AppendTo(*this);
    installDisarmButton_->Appear();
    upgradeButton_ = UI::New<UpgradeButton>(equipment_);
    upgradeButton_->Style("width:520;height:190;center:255;bottom:410;z-index:5;").AppendTo(*this).Hide();
    reforgeButton_ = UI::New<ReforgeButton>(equipment_);
    reforgeButton_->Style("width:520;height:190;center:255;bottom:410;z-index:5;").AppendTo(*this).Hide();

    // Kept in a member because the window listens to its observables. The bindings come after the
    // buttons and blocks, which their callbacks dereference.
    availability_ = core::Make<UpgradeAvailability>(equipment_, Progress::Game::State());
    BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                   [this](bool value) { upgradeButton_->SetActive(value, false); });
    BindWhileAlive(*this, availability_->IsReberthAvailable(),
                   [this](bool value) { ChangaReforgeAvailable(value); });
    BindWhileAlive(*this, TheFitting().EquipmentObservable(slot_),
                   [this](const core::Ref<ItemEquipment>& fitted) { ChangeSlotEquipment(fitted.Get()); });
    SetTitle(TitleKey());
}

void EquipmentItemWindow::ShowEquipAction() {
    installDisarmButton_->SetLabelText("button.equip", true);
    installDisarmButton_->SetAction(core::Weakly(this, [](EquipmentItemWindow& self) { self.EquipItem(); }),
                                    false);
}

void EquipmentItemWindow::ChangeSlotEquipment(ItemEquipment* fitted) {
    // Compared by address, so only this very item counts as fitted. An empty slot gives null and
    // offers equipping.
    if (fitted == equipment_.Get()) {
        installDisarmButton_->SetLabelText("button.disarm", true);
        installDisarmButton_->SetAction(
            core::Weakly(this, [](EquipmentItemWindow& self) { self.RemoveItem(); }), false);
    } else {
        ShowEquipAction();
    }
}

// A fitted main weapon offers no removal, so the button is hidden. It is exchanged by equipping
// another weapon from that weapon's own window.
void MainWeaponItemWindow::ChangeSlotEquipment(ItemEquipment* fitted) {
    if (fitted == equipment_.Get()) {
        installDisarmButton_->Hide();
        return;
    }
    ShowEquipAction();
}

// Switches the lower part between two modes: reforge button with material list, or upgrade button
// with resources.
void EquipmentItemWindow::ChangaReforgeAvailable(bool available) {
    reforgeMode_ = available;
    if (available) {
        upgradeButton_->Desappear();
        reforgeButton_->Appear();
        resourcesBlock_->Hide();
        recieptBlock_->Show();
        // The list is built before readiness is asked, so the button's state belongs to the list
        // on show. Leaving this mode clears the list again.
        recieptBlock_->BuildList();
        reforgeButton_->SetActive(recieptBlock_->RecieptIsReady(), false);
    } else {
        upgradeButton_->Appear();
        reforgeButton_->Desappear();
        resourcesBlock_->Show();
        recieptBlock_->Hide();
        recieptBlock_->ClearList();
    }
}

void EquipmentItemWindow::EquipItem() { TheFitting().SetEquipment(slot_, equipment_); }
void EquipmentItemWindow::RemoveItem() { TheFitting().SetEquipment(slot_, nullptr); }

} // namespace Tarvok::GUI::Components
