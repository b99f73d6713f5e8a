/*
 * Works out an item's upgrade and reforge answers again whenever one of the followed values
 * changes. SetUp binds observers to the item's level and tier, the stars, the tutorial flag and
 * the stacks of its upgrade resources, and all of them lead to Evaluate. The release functions
 * gathered on the way undo the bindings at destruction.
 */
#include "progress/equipment/UpgradeAvailability.h"

#include "progress/equipment/EquipmentUpgrade.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {

UpgradeAvailability::UpgradeAvailability(core::Ref<ItemEquipment> item, GameProgress& progress)
    : item_(std::move(item))
    , progress_(&progress) {}

UpgradeAvailability::~UpgradeAvailability() {
    for (const std::function<void()>& release : releases_)
        release();
}

template <class T>
void UpgradeAvailability::Follow(Nimbra::Common::IObservableValueProvider<T>& source) {
    // The release function goes into a std::function, which needs a copyable callable, so the
    // binding is shared instead of moved in.
    auto binding = std::make_shared<Nimbra::Common::ObservableBinding<T>>();
    // The observer holds only a weak reference, so a call that comes after this object is gone
    // does nothing.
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
    Follow(item_->LevelObservable());
    Follow(item_->TierObservable());
    Follow(progress->Consumables().Stars());
    Follow(progress->Features().Flags().GetFlagData(TutorialFlags::SecondFail));
    for (ResourceID resource : item_->EquipmentPrefab().UpgradeResoures())
        if (ItemResourse* stack = progress->Inventory().Storage().GetResource(resource))
            Follow(stack->CountObservable());
    Evaluate();
}

void UpgradeAvailability::Evaluate() {
    const GameProgress* progress = progress_.Get();
    if (!progress || !item_) return;
    upgrade_.Set(EquipmentUpgrade::CanUpgrade(*item_, *progress));
    reforge_.Set(EquipmentUpgrade::CanReforge(*item_));
}

} // namespace Tarvok::Progress
