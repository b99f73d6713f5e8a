#pragma once
// Whether an item can be upgraded or reforged right now, kept up to date for a
// screen: it follows the item's level and tier, the stars and the item's upgrade
// resources, and re-evaluates the rules of EquipmentUpgrade on each change, except
// while an upgrade or reforge of the item is under way, which it judges once at the
// end. Upgrades stay locked until the tutorial has shown the second failure: while
// that flag is unset at construction, the published value is the rules' answer
// combined with the flag. Every widget that shows an arrow or a button for it holds
// one; it lets go of everything it follows when it is destroyed.
#include "core/Ref.h"
#include "domain/progress/equipment/RequaredResources.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/observables/ObservableBoolAnd.h"

#include <functional>
#include <vector>

namespace Tarvok::Progress {

class GameProgress;

class UpgradeAvailability : public core::Object {
public:
    UpgradeAvailability(core::Ref<ItemEquipment> item, GameProgress& progress);
    ~UpgradeAvailability() override;

    Nimbra::Common::IObservableValueProvider<bool>& IsUpgradeAvailable() const {
        return *isUpgradeAvailable_;
    }
    Nimbra::Common::IObservableValueProvider<bool>& IsReberthAvailable() const { return reberth_.Get(); }
    ItemEquipment& Item() const { return *item_; }
    // One per upgrade resource of the item, in its configuration's order.
    const std::vector<RequaredResources>& Resources() const { return resources_; }
    // Publishes and answers the upgrade rules, the tutorial's gate aside.
    bool CheckUpgradeAbility();
    // At the tier's last level below tier 4 the item can be reforged.
    void UpdateRebirthAbility();
    void Evaluate();

protected:
    // InitUpgrades, CreateObservables, BindData, then the first judgement.
    void SetUp() override;

private:
    // Finds the storage's stack of every upgrade resource; throws "Unknown material
    // <name>" for one the storage lacks.
    void InitUpgrades(const GameProgress& progress);
    // Chooses the published value once: the rules alone, or the rules and the
    // tutorial's flag.
    void CreateObservables(GameProgress& progress);
    void BindData(GameProgress& progress);
    template <class T>
    void Follow(Nimbra::Common::IObservableValueProvider<T>& source);

    core::Ref<ItemEquipment> item_;
    core::Weak<GameProgress> progress_;
    OwnedValue<bool> upgradeAvailable_{"UpgradeAvailable", false};
    OwnedValue<bool> reberth_{"ReberthAvailable", false};
    core::Ref<Nimbra::Common::IObservableValueProvider<bool>> isUpgradeAvailable_;
    core::Ref<Nimbra::Common::ObservableBoolAnd> gate_;
    std::vector<RequaredResources> resources_;
    std::vector<std::function<void()>> releases_;
};

} // namespace Tarvok::Progress
