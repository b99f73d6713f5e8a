/*
 * Points at the next thing to press on the way to fitting an item, and finishes when a watched
 * slot is filled. The map and equipment steps ask CheckAvailable afresh on each view, so no
 * progress is stored between steps and the player may leave and come back at any point. A step
 * that finds its target cancels the event and then shows the dialog; one that finds none leaves
 * the event to other handlers.
 */
#include "presentation/home/tutorials/scripts/InstalEquipmentTutorial.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/hangar/EquipmentSubSection.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HangarButton.h"
#include "presentation/home/tutorials/scripts/EquipmentRows.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/SelectorItem.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigatedToScreen;
using Nimbra::Statistic::NavigatedToWindow;
using Progress::EquipmentCategory;
using Progress::FittingSlotID;

InstalEquipmentTutorial::InstalEquipmentTutorial(TutorialManager& manager)
    : HangarGuideScript("equipment.install", LINKED_FLAG, manager) {}

void InstalEquipmentTutorial::BindEvents(Progress::GameProgress& gameState) {
    HangarGuideScript::BindEvents(gameState);
    Progress::Fitting& fitting = gameState.Inventory().Fitting();
    using Fitted = core::Ref<Progress::ItemEquipment>;
    using Observed = Nimbra::Common::ObservableValueChanged<Fitted>;
    // These two slots pair with the two categories CheckAvailable looks for. A category added
    // there needs its slot here too, or fitting such an item would not complete the script.
    for (FittingSlotID slot : {FittingSlotID::Armor, FittingSlotID::SecondaryGun})
        BindData<Fitted>(fitting.GetSlot(slot).Equipment(),
                         {this, [this](Observed& changed) { EquipmentProcess(changed.Value().Get()); }});
}

void InstalEquipmentTutorial::EquipmentProcess(Progress::ItemEquipment* fitted) {
    // A slot that is emptied reports null, and taking an item off must not count as fitting one.
    if (fitted) Complite();
}

// The secondary weapon is asked for first, so a storage with both a weapon and an armour gives
// AddWeapon, and Armor is returned only when no such weapon lies there. Without a game state the
// answer is None, which keeps the map step silent.
InstalEquipmentTutorial::AvailableEquipment InstalEquipmentTutorial::CheckAvailable() const {
    const Progress::GameProgress* state = GameState();
    if (!state) return AvailableEquipment::None;
    const Progress::Storage& storage = state->Inventory().Storage();
    if (storage.GetFirstEquipment(EquipmentCategory::SecondaryWeapon)) return AvailableEquipment::AddWeapon;
    if (storage.GetFirstEquipment(EquipmentCategory::Armor)) return AvailableEquipment::Armor;
    return AvailableEquipment::None;
}

void InstalEquipmentTutorial::EquipmentOpened(NavigatedToScreen& e,
                                              Emvironments::Base::EquipmentSubSection& equipment) {
    const AvailableEquipment available = CheckAvailable();
    // Nothing to fit: the slots are hidden and the event is not cancelled, so later handlers still
    // receive it.
    if (available == AvailableEquipment::None) {
        equipment.HideSlots();
        return;
    }
    // An earlier view with nothing in storage may have hidden the slots, so they are shown again
    // before one is highlighted.
    equipment.ShowSlots();
    // The casts give both branches the one element type that the conditional and ShowDialog need.
    Nimbra::UI::Element* slot = available == AvailableEquipment::AddWeapon
                                    ? static_cast<Nimbra::UI::Element*>(equipment.SlotAddWeapon)
                                    : static_cast<Nimbra::UI::Element*>(equipment.SlotArmor);
    if (!slot) return;
    e.Cancel();
    ShowDialog(*slot,
               available == AvailableEquipment::AddWeapon ? "tutorial.equip.select.addWeapon"
                                                          : "tutorial.equip.select.armor",
               -200.0f);
}

void InstalEquipmentTutorial::MapOpened(NavigatedToScreen& e) {
    Emvironments::Base::BottomMenu* menu = Emvironments::Base::BottomMenu::Current();
    // Without a bottom menu there is no button to point at, so the view is passed on as if there
    // were nothing to fit.
    if (CheckAvailable() == AvailableEquipment::None || !menu) return;
    e.Cancel();
    ShowDialog(menu->ButtonHangar(), "tutorial.equip.goToHangar", 300.0f);
}

void InstalEquipmentTutorial::SelectorOpened(NavigatedToWindow& e, Components::ItemSelector& selector) {
    const Progress::GameProgress* state = GameState();
    if (!state) return;
    Components::SelectorItem* row = EquipmentRows::FirstUnfitted(selector, state->Inventory().Fitting());
    // When no row holds an unfitted equipment item, the first row is used instead. Rows fitted,
    // unfitted, unfitted give the second; rows fitted, fitted give the first; an empty selector
    // gives null and no dialog.
    if (!row && !selector.Items().empty()) row = selector.Items().front().Get();
    if (!row) return;
    e.Cancel();
    ShowDialog(*row, "tutorial.equip.info", -250.0f);
}

// The window is not compared with the row highlighted before, so the step applies to whichever
// equipment window the player opens while the script is guiding.
void InstalEquipmentTutorial::ItemOpened(NavigatedToWindow& e, Components::EquipmentItemWindow& window) {
    e.Cancel();
    ShowDialog(window.GetInstallDisarmButton(), "tutorial.equip.install", 300.0f);
}

} // namespace Tarvok::GUI::Tutorial
