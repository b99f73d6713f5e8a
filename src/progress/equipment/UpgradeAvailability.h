#pragma once
// Whether an item can be upgraded or reforged right now, kept up to date for a
// screen: it follows the item's level and tier, the stars and the item's upgrade
// resources, and re-evaluates the rules of EquipmentUpgrade on each change. Upgrades
// stay locked until the tutorial has shown the second failure: while that flag is
// unset at construction, the published value is the rules' answer combined with the
// flag. Every widget that shows an arrow or a button for it holds one; it lets go of
// everything it follows when it is destroyed.
#include "core/Ref.h"
#include "framework/observables/ObservableBoolAnd.h"
#include "progress/items/ItemEquipment.h"
#include "progress/root/OwnedValue.h"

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
    // Publishes and answers the upgrade rules, the tutorial's gate aside.
    bool CheckUpgradeAbility();
    // At the tier's last level below tier 4 the item can be reforged.
    void UpdateRebirthAbility();
    void Evaluate() {
        CheckUpgradeAbility();
        UpdateRebirthAbility();
    }

protected:
    void SetUp() override;

private:
    template <class T>
    void Follow(Nimbra::Common::IObservableValueProvider<T>& source);

    core::Ref<ItemEquipment> item_;
    core::Weak<GameProgress> progress_;
    OwnedValue<bool> upgradeAvailable_{"UpgradeAvailable", false};
    OwnedValue<bool> reberth_{"ReberthAvailable", false};
    core::Ref<Nimbra::Common::IObservableValueProvider<bool>> isUpgradeAvailable_;
    core::Ref<Nimbra::Common::ObservableBoolAnd> gate_;
    std::vector<std::function<void()>> releases_;
};

} // namespace Tarvok::Progress
