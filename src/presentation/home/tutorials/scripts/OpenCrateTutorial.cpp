/*
 * Picks the next pointer from what the player is looking at, not from a stored step number: each
 * screen event is matched by type and each change of the crates section's open bar is looked at
 * afresh. Every step depends on GetFirstCrateSlot, so with no ready slot the script shows nothing
 * new and leaves the screen event to others. A separate path listens for the opening request,
 * swaps the reward, and defers completion. Completion then goes through the base class, which
 * calls UnbindEvents.
 */
#include "presentation/home/tutorials/scripts/OpenCrateTutorial.h"

#include "core/Deferred.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/storage/ReactorSection.h"
#include "presentation/home/storage/ResourcesSection.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/storage/crates/BuyableOpenBar.h"
#include "presentation/home/storage/crates/CrateSlotUI.h"
#include "presentation/home/storage/crates/CratesSection.h"
#include "presentation/home/tutorials/scripts/TutorialRewards.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/widgets/selection/TabMenu.h"

namespace Tarvok::GUI::Tutorial {

using Nimbra::Statistic::NavigatedToScreen;
using Nimbra::Statistic::NavigatedToWindow;
namespace Base = Emvironments::Base;

OpenCrateTutorial::OpenCrateTutorial(TutorialManager& manager)
    : NavigationScript("storage.crate.open", LINKED_FLAG, manager) {}

void OpenCrateTutorial::BindEvents(Progress::GameProgress& gameState) {
    NavigationScript::BindEvents(gameState);
    // The token is kept so that the connection can be cut from two places: by the first opening
    // request, or by UnbindEvents if no crate was opened.
    openingToken_ = gameState.Crates().OnOpeningRequest.Connect(
        core::Weakly(this, [](OpenCrateTutorial& self,
                              Progress::CrateOpeningRequest& request) { self.ChestOpenRequest(request); }),
        this);
}

void OpenCrateTutorial::UnbindEvents() {
    NavigationScript::UnbindEvents();
    // After an opening request the token is already empty, so the UnbindEvents call that comes
    // from Complite skips the disconnect.
    if (Progress::GameProgress* state = GameState(); state && openingToken_)
        state->Crates().OnOpeningRequest.Disconnect(openingToken_);
    openingToken_ = {};
}

// Slots of other kinds fail the cast and are passed over. Null means there is no profile or no
// bought crate is ready, and callers take it as "nothing to guide to".
Progress::BuyableSlot* OpenCrateTutorial::GetFirstCrateSlot() const {
    const Progress::GameProgress* state = GameState();
    if (!state) return nullptr;
    for (const auto& slot : state->Crates().Slots())
        if (auto* buyable = dynamic_cast<Progress::BuyableSlot*>(slot.Get());
            buyable && buyable->IsReadyToOpen())
            return buyable;
    return nullptr;
}

Base::CrateSlotUI* OpenCrateTutorial::GetSlotUI(const Base::CratesSection& section,
                                                const Progress::ChestSlot& slot) {
    // Compares addresses, not contents, so the slot must be the very object held by the
    // collection. A copy would match no card and give null.
    for (const auto& slotUI : section.SlotsUI())
        if (&slotUI->Slot() == &slot) return slotUI.Get();
    return nullptr;
}

// Runs while the request is being handled, so the new reward is in place before this handler
// returns. The script counts as not completed until the deferred action runs.
void OpenCrateTutorial::ChestOpenRequest(Progress::CrateOpeningRequest& request) {
    if (Complited()) return;
    Progress::GameProgress* state = GameState();
    if (!state) return;
    // The pointer goes at once, since Complite, which would also clear it, comes only later.
    ClearHighlighter();
    request.OverrideReward(TutorialRewards::Create(*state, kRewardName));
    // Only the first opening gets the tutorial crate, even if a second one comes
    // before the completion has run.
    state->Crates().OnOpeningRequest.Disconnect(openingToken_);
    openingToken_ = {};
    // The weak wrapper makes the deferred call do nothing if the script is destroyed before the
    // update ends.
    Nimbra::FApplication::AfterUpdate().Add(
        core::Weakly(this, [](OpenCrateTutorial& self) { self.Complite(); }), kCompleteAction);
}

void OpenCrateTutorial::OnScreenView(NavigatedToScreen& e) {
    // A cancelled event has already been taken by another listener, so this script must not put a
    // second pointer over it.
    if (e.IsCanceled || Complited()) return;
    if (!e.CurrentScreen) {
        ClearHighlighter();
        return;
    }
    // In the branches below, the event is cancelled only once a ready slot is known. Cancelling
    // earlier would take the screen from other listeners and then show nothing.
    if (dynamic_cast<Base::MapSection*>(e.CurrentScreen)) {
        MapOpened(e);
    } else if (auto* crates = dynamic_cast<Base::CratesSection*>(e.CurrentScreen)) {
        if (!GetFirstCrateSlot()) return;
        e.Cancel();
        CratesOpened(*crates);
    } else if (dynamic_cast<Base::ReactorSection*>(e.CurrentScreen) ||
               dynamic_cast<Base::ResourcesSection*>(e.CurrentScreen)) {
        // The dereferenced cast relies on both section types deriving from StorageSubsection; a
        // null result here would be dereferenced.
        OtherStorage(e, *dynamic_cast<Base::StorageSubsection*>(e.CurrentScreen));
    } else {
        // On an unrelated screen the pointer is dropped along with the remembered steps, so it
        // can't come back by itself.
        ClearHighlighter();
    }
}

void OpenCrateTutorial::MapOpened(NavigatedToScreen& e) {
    Base::BottomMenu* menu = Base::BottomMenu::Current();
    // Without a bottom menu there is no button to point at, so the event stays uncancelled.
    if (!GetFirstCrateSlot() || !menu) return;
    e.Cancel();
    ShowDialog(menu->ButtonStorage(), "tutorial.crate.goToStorage", 300.0f);
}

void OpenCrateTutorial::OtherStorage(NavigatedToScreen& e, Base::StorageSubsection& tab) {
    Base::StorageSection* storage = tab.Section();
    if (!GetFirstCrateSlot() || !storage) return;
    e.Cancel();
    ShowDialog(storage->StorageMenu().GetButton(0), "tutorial.crate.goToSection", -300.0f);
}

void OpenCrateTutorial::CratesOpened(Base::CratesSection& section) {
    using BarRef = core::Ref<Base::CretaOpenBar>;
    using Observed = Nimbra::Common::ObservableValueChanged<BarRef>;
    // The observer lives as long as the section's bar value; it holds both the script
    // and the section weakly, and does nothing once the script has completed.
    core::Weak<Base::CratesSection> weakSection(&section);
    section.OpenBar().BindObserver(
        {this, core::Weakly(this, [weakSection](OpenCrateTutorial& self, Observed& changed) {
             Base::CratesSection* owner = weakSection.Get();
             // The weak reference covers a destroyed section. IsRemoved covers one that is off the
             // screen but still kept alive by another reference.
             if (!owner || owner->IsRemoved()) return;
             self.OnOpenBar(*owner, changed.Value().Get());
         })});
}

// Chooses between the last two steps. If the bar belongs to the first ready slot, the pointer goes
// to its opening button. With a null bar, another kind of bar, or the bar of a different slot, the
// player is sent to the ready slot's card instead.
void OpenCrateTutorial::OnOpenBar(Base::CratesSection& section, Base::CretaOpenBar* bar) {
    if (Complited()) return;
    Progress::BuyableSlot* slot = GetFirstCrateSlot();
    if (!slot) return;
    if (auto* buyable = dynamic_cast<Base::BuyableOpenBar*>(bar);
        buyable && &buyable->BuyableSlot() == slot) {
        ShowDialog(buyable->ButtonOpenSingle(), "tutorial.crate.openCrate", 300.0f);
        return;
    }
    // If the section has no card for the slot, the pointer already shown stays as it is.
    if (Base::CrateSlotUI* slotUI = GetSlotUI(section, *slot))
        ShowDialog(*slotUI, "tutorial.crate.selectSlot", 300.0f);
}

void OpenCrateTutorial::OnWindowView(NavigatedToWindow& e) {
    if (e.IsCanceled || Complited()) return;
    // This forgets the remembered steps too, so closing the window doesn't restore the pointer;
    // the next one comes from a later screen event or bar change.
    ClearHighlighter();
}

} // namespace Tarvok::GUI::Tutorial
