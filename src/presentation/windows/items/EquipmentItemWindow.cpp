/*
 * Shows one piece of equipment and lets the player fit, remove, upgrade or reforge it. SetUp
 * creates the blocks and buttons first and then binds three values: upgrade availability, reforge
 * availability and the slot's content. The callbacks set what is visible and active, while the
 * equip and remove handlers just write to the slot and rely on the binding for the new look. The
 * main weapon differs in its reaction to being fitted.
 */
#include "presentation/windows/items/EquipmentItemWindow.h"

#include "core/Deferred.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/windows/items/ItemButtons.h"
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"
#include "presentation/windows/items/blocks/UpgradeBlocks.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
} // namespace

// The base gets its copy of the ref first; the member is initialised afterwards, so moving from
// item there is fine.
EquipmentItemWindow::EquipmentItemWindow(FittingSlotID slot, core::Ref<ItemEquipment> item)
    : NewItemWindow(item)
    , _slot(slot)
    , _equipment(std::move(item)) {}

EquipmentItemWindow::~EquipmentItemWindow() = default;

void EquipmentItemWindow::SetUp() {
    NewItemWindow::SetUp();
    // Must come before BindData, whose callbacks dereference the blocks and buttons made here.
    CreateComponents();
    BindData();
    SetTitle(TitleKey());
}

void EquipmentItemWindow::CreateComponents() {
    CreateParametrsBlock();
    CreateResourcesBlock();
    CreateButtons();
}

void EquipmentItemWindow::CreateParametrsBlock() {
    parametrsBlock_ = UI::New<NewEquipmentCharacteristicBlock>(_equipment);
    parametrsBlock_->Style("center:0;top:800;z-index:5;").AppendTo(*this);
}

// The recipe and the upgrade resources share one place; the mode shows one of them.
void EquipmentItemWindow::CreateResourcesBlock() {
    _recieptBlock = UI::New<NewCraftRecieptBlock>(_equipment);
    _recieptBlock->Style("top:1525;center:0;z-index:5;").AppendTo(*this);
    _resourcesBlock = UI::New<NewNecesResourcesBlock>(_equipment);
    _resourcesBlock->Style("top:1525;center:0;z-index:5;").AppendTo(*this);
}

// The equip button takes the left place. Upgrade and reforge share the right one and both start
// hidden, until ChangaReforgeAvailable decides which of them appears.
void EquipmentItemWindow::CreateButtons() {
    _installDisarmButton = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.disarm", true);
    _installDisarmButton->Style("width:520;height:190;center:-255;bottom:410;z-index:5;")
        .SetName("disarmButton")
        .AppendTo(*this);
    _installDisarmButton->Appear();
    _upgradeButton = UI::New<UpgradeButton>(_equipment);
    _upgradeButton->Style("width:520;height:190;center:255;bottom:410;z-index:5;").AppendTo(*this).Hide();
    _reforgeButton = UI::New<ReforgeButton>(_equipment);
    _reforgeButton->Style("width:520;height:190;center:255;bottom:410;z-index:5;").AppendTo(*this).Hide();
}

void EquipmentItemWindow::BindData() {
    // Kept in a member because the first two bindings observe values that belong to this object.
    availability_ = core::Make<UpgradeAvailability>(_equipment, Progress::Game::State());
    BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                   [this](bool value) { ChangaUpgradeAvailable(value); });
    BindWhileAlive(*this, availability_->IsReberthAvailable(),
                   [this](bool value) { ChangaReforgeAvailable(value); });
    BindWhileAlive(*this, TheFitting().GetSlot(_slot).Equipment(),
                   [this](const core::Ref<ItemEquipment>& fitted) { ChangeSlotEquipment(fitted.Get()); });
}

// Sets whether the upgrade button is active. Whether it is visible is decided by the reforge mode.
void EquipmentItemWindow::ChangaUpgradeAvailable(bool available) {
    _upgradeButton->SetActive(available, false);
}

// Shared by the general slot handler and the main weapon's version, so label and action change
// together in both.
void EquipmentItemWindow::ShowEquipAction() {
    _installDisarmButton->SetLabelText("button.equip", true);
    _installDisarmButton->SetAction(core::Weakly(this, [](EquipmentItemWindow& self) { self.EquipItem(); }),
                                    false);
}

void EquipmentItemWindow::ChangeSlotEquipment(ItemEquipment* fitted) {
    // Compares addresses, so the slot must hold the very same object. An empty slot gives null and
    // leads to the equip action.
    if (fitted == _equipment.Get()) {
        _installDisarmButton->SetLabelText("button.disarm", true);
        _installDisarmButton->SetAction(
            core::Weakly(this, [](EquipmentItemWindow& self) { self.RemoveItem(); }), false);
    } else {
        ShowEquipAction();
    }
}

// A fitted main weapon gets no remove action: the button is hidden, so this window can swap the
// main weapon but not leave its slot empty.
void MainWeaponItemWindow::ChangeSlotEquipment(ItemEquipment* fitted) {
    if (fitted == _equipment.Get()) {
        _installDisarmButton->Hide();
        return;
    }
    ShowEquipAction();
}

// Switches the window between upgrade and reforge mode, exchanging the right button and the block
// above it as a pair. Both branches set all four elements, so the result does not depend on the
// previous mode.
void EquipmentItemWindow::ChangaReforgeAvailable(bool available) {
    reforgeMode_ = available;
    if (available) {
        _upgradeButton->Desappear();
        _reforgeButton->Appear();
        _resourcesBlock->Hide();
        _recieptBlock->Show();
        // The recipe list is built on entering reforge mode and cleared on leaving it, so it
        // exists just while its block is shown. The button's active state is read from the recipe
        // at this moment.
        _recieptBlock->BuildList();
        _reforgeButton->SetActive(_recieptBlock->RecieptIsReady(), false);
    } else {
        _upgradeButton->Appear();
        _reforgeButton->Desappear();
        _resourcesBlock->Show();
        _recieptBlock->Hide();
        _recieptBlock->ClearList();
    }
}

// Setting the slot is enough: the binding on its equipment reports the change and updates the
// button. RemoveItem works the same way, with null standing for an empty slot.
void EquipmentItemWindow::EquipItem() { TheFitting().GetSlot(_slot).SetEquipment(_equipment); }
void EquipmentItemWindow::RemoveItem() { TheFitting().GetSlot(_slot).SetEquipment(nullptr); }

} // namespace Tarvok::GUI::Components
