/*
 * Turns changes of an item, the star balance and the resource stacks into two published booleans.
 * SetUp collects the stacks, picks the observable to publish and binds an observer to each source;
 * those observers all end in Evaluate, which asks EquipmentUpgrade afresh. The bindings are kept
 * as release closures for the destructor to run. A second SetUp would bind the sources again on
 * top of the first bindings.
 */
#include "domain/progress/equipment/UpgradeAvailability.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/GameProgress.h"

namespace Tarvok::Progress {

UpgradeAvailability::UpgradeAvailability(core::Ref<ItemEquipment> item, GameProgress& progress)
    : item_(std::move(item))
    , progress_(&progress)
    , isUpgradeAvailable_(upgradeAvailable_.Shared()) {}

UpgradeAvailability::~UpgradeAvailability() {
    if (gate_) gate_->Release();
    for (const std::function<void()>& release : releases_)
        release();
}

template <class T>
void UpgradeAvailability::Follow(Nimbra::Common::IObservableValueProvider<T>& source) {
    // The shared pointer keeps the binding at one address for as long as the release closure
    // lives, and makes that closure copyable, as std::function requires.
    auto binding = std::make_shared<Nimbra::Common::ObservableBinding<T>>();
    typename Nimbra::Common::IObservableValueProvider<T>::Observer observer(
        static_cast<const void*>(this), [weak = core::Weak<UpgradeAvailability>(this)](auto&) {
            if (UpgradeAvailability* self = weak.Get()) self->Evaluate();
        });
    source.BindObserver(std::move(observer), *binding);
    releases_.emplace_back([binding] { binding->Release(); });
}

void UpgradeAvailability::SetUp() {
    GameProgress* progress = progress_.Get();
    if (!progress || !item_) return;
    // The stacks must be collected first, because BindData follows the counts of whatever
    // resources_ holds.
    InitUpgrades(*progress);
    CreateObservables(*progress);
    BindData(*progress);
    Evaluate();
}

void UpgradeAvailability::InitUpgrades(const GameProgress& progress) {
    resources_.clear();
    for (ResourceID resource : item_->EquipmentPrefab().UpgradeResoures())
        resources_.emplace_back(resource, progress.Inventory().Storage());
}

void UpgradeAvailability::CreateObservables(GameProgress& progress) {
    // The choice is made once: a profile never unsets the flag.
    Nimbra::Common::IObservableValueProvider<bool>& unlocked =
        progress.Features().Flags().GetFlagData(TutorialFlags::SecondFail);
    if (unlocked.Value()) {
        isUpgradeAvailable_ = upgradeAvailable_.Shared();
        return;
    }
    // While the flag is unset, an item that meets the rules still publishes false; the gate also
    // watches the flag itself, which Evaluate does not follow.
    gate_ = core::Make<Nimbra::Common::ObservableBoolAnd>(
        "IsUpgradeAvailable.mixed", std::vector<core::Ref<Nimbra::Common::IObservableValueProvider<bool>>>{
                                        upgradeAvailable_.Shared(), core::Ref(&unlocked)});
    isUpgradeAvailable_ = gate_;
}

void UpgradeAvailability::BindData(GameProgress& progress) {
    Follow(item_->LevelObservable());
    Follow(item_->TierObservable());
    // Evaluate returns early while this flag is true, so its change back to false is what triggers
    // the one judgement after a step.
    Follow(item_->IgnoreDataChangingObservable());
    Follow(progress.Consumables().Stars());
    for (const RequaredResources& resource : resources_)
        Follow(resource.Material().CountObservable());
}

void UpgradeAvailability::Evaluate() {
    // A step under way changes several of these in turn; it is judged once it ends.
    if (!item_ || item_->IgnoreDataChanging()) return;
    CheckUpgradeAbility();
    UpdateRebirthAbility();
}

bool UpgradeAvailability::CheckUpgradeAbility() {
    const GameProgress* progress = progress_.Get();
    if (!progress || !item_) return false;
    const bool available =
        EquipmentUpgrade::CheckUpgradeAbility(*item_, progress->Consumables().Stars().Value(), resources_);
    // This is the value before the gate, so the method can return true while IsUpgradeAvailable()
    // still reads false.
    upgradeAvailable_.Set(available);
    return available;
}

void UpgradeAvailability::UpdateRebirthAbility() {
    // CanReforge gets the item alone, so the materials in the storage play no part in this value.
    if (item_) reberth_.Set(EquipmentUpgrade::CanReforge(*item_));
}

} // namespace Tarvok::Progress
