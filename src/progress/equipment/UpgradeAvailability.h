#pragma once
// Whether an item can be upgraded or reforged right now, kept up to date for a
// screen: it follows the item's level and tier, the stars, the item's upgrade
// resources and the tutorial flag that unlocks upgrades, and re-evaluates the rules
// of EquipmentUpgrade on each change. Every widget that shows an arrow or a button
// for it holds one; it lets go of everything it follows when it is destroyed.
#include "core/Ref.h"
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

    Nimbra::Common::IObservableValueProvider<bool>& IsUpgradeAvailable() const { return upgrade_.Get(); }
    Nimbra::Common::IObservableValueProvider<bool>& IsReberthAvailable() const { return reforge_.Get(); }
    ItemEquipment& Item() const { return *item_; }
    void Evaluate();

protected:
    void SetUp() override;

private:
    template <class T>
    void Follow(Nimbra::Common::IObservableValueProvider<T>& source);

    core::Ref<ItemEquipment> item_;
    core::Weak<GameProgress> progress_;
    OwnedValue<bool> upgrade_{"IsUpgradeAvailable", false};
    OwnedValue<bool> reforge_{"IsReberthAvailable", false};
    std::vector<std::function<void()>> releases_;
};

} // namespace Tarvok::Progress
