/*
 * Reacts to the hangar guide's screen and window hooks, working out the target each time from the
 * profile instead of remembering progress. CheckAvailable picks the slot to upgrade, and
 * CheckComplited lets a hook finish the script when an item is already past level 1. The upgrade
 * event completes it directly. The base class is bound first, as GameState is null until then.
 */
#include "presentation/home/tutorials/scripts/UpgradeEquipmentTutorial.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/equipment/EquipmentEvents.h"
#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/hangar/EquipmentSubSection.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HangarButton.h"
#include "presentation/home/tutorials/TutorialManager.h"
#include "presentation/home/tutorials/scripts/EquipmentRows.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/SelectorItem.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigatedToScreen;
using Nimbra::Statistic::NavigatedToWindow;
using Progress::FittingSlotID;

UpgradeEquipmentTutorial::UpgradeEquipmentTutorial(TutorialManager& manager)
    : HangarGuideScript("equipment.install", LINKED_FLAG, manager) {}

void UpgradeEquipmentTutorial::BindEvents(Progress::GameProgress& gameState) {
    HangarGuideScript::BindEvents(gameState);
    gameState.EventBus().RegisterHandler<Progress::EquipmentUpgraded>(
        {this, &UpgradeEquipmentTutorial::AnyEquipmentUpgraded});
}

void UpgradeEquipmentTutorial::UnbindEvents() {
    HangarGuideScript::UnbindEvents();
    // The bus is reached through the profile, so with the profile gone there is nothing to remove
    // the handler from.
    if (Progress::GameProgress* state = GameState())
        state->EventBus().RemoveHandler<Progress::EquipmentUpgraded>(
            {this, &UpgradeEquipmentTutorial::AnyEquipmentUpgraded});
}

// The event's item is not looked at: upgrading something other than the highlighted item also
// completes the script.
void UpgradeEquipmentTutorial::AnyEquipmentUpgraded(Progress::EquipmentUpgraded&) { Complite(); }

// Returns the first fitted item in the order below that can be upgraded now. If the main gun can't
// be but both the secondary gun and the armor can, the answer is AddWeapon. Empty slots are
// skipped.
UpgradeEquipmentTutorial::AvailableEquipment UpgradeEquipmentTutorial::CheckAvailable() const {
    const Progress::GameProgress* state = GameState();
    if (!state) return AvailableEquipment::None;
    const Progress::Fitting& fitting = state->Inventory().Fitting();
    const std::pair<FittingSlotID, AvailableEquipment> order[] = {
        {FittingSlotID::MainGun, AvailableEquipment::MainWeapon},
        {FittingSlotID::SecondaryGun, AvailableEquipment::AddWeapon},
        {FittingSlotID::Armor, AvailableEquipment::Armor}};
    for (const auto& [slot, kind] : order) {
        const Progress::ItemEquipment* item = fitting.GetSlot(slot).Item();
        if (item && Progress::EquipmentUpgrade::CanUpgrade(*item, *state)) return kind;
    }
    return AvailableEquipment::None;
}

// Both conditions are read anew on each call, so the script can turn inactive again, for example
// when the resources for the upgrade are spent elsewhere.
bool UpgradeEquipmentTutorial::IsActive() const {
    return Manager().Flags().GetFlag(Progress::TutorialFlags::SecondFail) &&
           CheckAvailable() != AvailableEquipment::None;
}

// Not a plain query: on finding an item of level 2 or more it completes the script, which clears
// the highlight and unbinds events. Callers must therefore return on true and show no further
// dialog. It looks through stored equipment, while CheckAvailable looks at fitted slots.
bool UpgradeEquipmentTutorial::CheckComplited() {
    const Progress::GameProgress* state = GameState();
    if (!state) return false;
    for (const core::Ref<Progress::ItemEquipment>& item : state->Inventory().Storage().Equipment())
        if (item && item->Level() >= 2) {
            Complite();
            return true;
        }
    return false;
}

void UpgradeEquipmentTutorial::EquipmentOpened(NavigatedToScreen&,
                                               Emvironments::Base::EquipmentSubSection& equipment) {
    if (CheckComplited()) return;
    // The install tutorial may have hidden them; a hidden target would block every touch.
    equipment.ShowSlots();
    // Stays null when nothing can be upgraded any more, in which case no dialog is shown.
    Nimbra::UI::Element* slot = nullptr;
    switch (CheckAvailable()) {
    case AvailableEquipment::MainWeapon:
        slot = equipment.SlotMainWeapon;
        break;
    case AvailableEquipment::AddWeapon:
        slot = equipment.SlotAddWeapon;
        break;
    case AvailableEquipment::Armor:
        slot = equipment.SlotArmor;
        break;
    default:
        break;
    }
    // The event goes on: the equipment tab has no other guide to take it.
    if (slot) ShowDialog(*slot, "tutorial.upgrade.selectItem", -300.0f);
}

void UpgradeEquipmentTutorial::MapOpened(NavigatedToScreen& e) {
    // Cancelled before the check, so the event is taken even when this call completes the script
    // or no bottom menu exists.
    e.Cancel();
    if (CheckComplited()) return;
    if (Emvironments::Base::BottomMenu* menu = Emvironments::Base::BottomMenu::Current())
        ShowDialog(menu->ButtonHangar(), "tutorial.upgrade.goToHangar", 300.0f);
}

void UpgradeEquipmentTutorial::SelectorOpened(NavigatedToWindow& e, Components::ItemSelector& selector) {
    const Progress::GameProgress* state = GameState();
    if (!state) return;
    // Looked up before the event is cancelled: a selector without an upgradable row is left to
    // other listeners, and the completion check is not run for it.
    Components::SelectorItem* row = EquipmentRows::FirstUpgradable(selector, *state);
    if (!row || CheckComplited()) return;
    e.Cancel();
    ShowDialog(*row, "tutorial.equip.info", -250.0f);
}

void UpgradeEquipmentTutorial::ItemOpened(NavigatedToWindow& e, Components::EquipmentItemWindow& window) {
    // As on the map, the window event is taken whether or not the script completes here.
    e.Cancel();
    if (CheckComplited()) return;
    ShowDialog(window.GetUpgradeButton(), "tutorial.upgrade.upgradeButton", 300.0f);
}

} // namespace Tarvok::GUI::Tutorial
