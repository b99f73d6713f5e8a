/*
 * Raises an equipment item by a level for stars and resources, or by a tier for other items and
 * resources. An item below its top level can only be upgraded, one at the top only reforged. Each
 * Try method checks first and then does its work inside RunStep, which ends by marking the profile
 * dirty. The change to the item comes before the payment, and the event goes out last, so
 * listeners see the finished state.
 */
#include "domain/progress/equipment/EquipmentUpgrade.h"

#include "core/Log.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/equipment/EquipmentEvents.h"
#include "domain/progress/equipment/RequaredResources.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/GameProgress.h"

namespace Tarvok::Progress {
namespace {
// Asked only by CanUpgrade, so it gates TryUpdate but neither CheckUpgradeAbility nor reforging.
bool Unlocked(const GameProgress& progress) {
    return progress.Features().Flags().GetFlag(TutorialFlags::SecondFail);
}

// Runs one step with the item's own judges of availability waiting, then lets them
// judge once and marks the profile dirty, however the step ends: what it changed
// before a thrown error stays changed, and the error goes on to the caller.
template <class Step>
bool RunStep(ItemEquipment& item, GameProgress& progress, Step step) {
    // Keeps the item alive to the end of the step even if its other owners let go meanwhile, as
    // the flag is still reset on it afterwards.
    const core::Ref<ItemEquipment> keep(&item);
    item.SetIgnoreDataChanging(true);
    bool done = false;
    try {
        done = step();
    } catch (...) {
        item.SetIgnoreDataChanging(false);
        progress.MarkAsDirty();
        throw;
    }
    item.SetIgnoreDataChanging(false);
    progress.MarkAsDirty();
    return done;
}

// A stack and what to take from it, noted during the search and spent only once every material is
// found.
struct ResourceUse {
    ItemResourse* stack;
    int count;
};
} // namespace

// Gathers the profile's stars and one entry for each resource the item's configuration names, then
// leaves the decision to the other overload.
bool EquipmentUpgrade::CheckUpgradeAbility(const ItemEquipment& item, const GameProgress& progress) {
    std::vector<RequaredResources> resources;
    for (ResourceID resource : item.EquipmentPrefab().UpgradeResoures())
        resources.emplace_back(resource, progress.Inventory().Storage());
    return CheckUpgradeAbility(item, progress.Consumables().Stars().Value(), resources);
}

bool EquipmentUpgrade::CheckUpgradeAbility(const ItemEquipment& item, int stars,
                                           const std::vector<RequaredResources>& resources) {
    if (item.Level() >= item.MaxLevel()) return false;
    // The same number of units is needed of every resource, and it depends on the current level.
    // With an empty resource list only the stars decide.
    const int units = RequaredResources::UpgradeCount(item.Level());
    for (const RequaredResources& resource : resources)
        if (resource.Material().Count() < units) return false;
    return stars >= item.GetUpgaradeCost();
}

bool EquipmentUpgrade::CanUpgrade(const ItemEquipment& item, const GameProgress& progress) {
    return Unlocked(progress) && CheckUpgradeAbility(item, progress);
}

bool EquipmentUpgrade::CanReforge(const ItemEquipment& item) {
    return item.Level() >= item.MaxLevel() && item.Tier() < ItemTier::tier_4;
}

bool EquipmentUpgrade::TryUpdate(ItemEquipment& item, GameProgress& progress) {
    if (!CanUpgrade(item, progress)) return false;
    return RunStep(item, progress, [&] {
        // Level, price and units are read before SetLevel, so the step charges what CanUpgrade has
        // just checked. At level 3 the player pays for level 3 and the event reports 4.
        const int level = item.Level();
        const int stars = item.GetUpgaradeCost();
        const int units = RequaredResources::UpgradeCount(level);
        item.SetLevel(level + 1);
        for (ResourceID resource : item.EquipmentPrefab().UpgradeResoures())
            RequaredResources(resource, progress.Inventory().Storage())
                .Material()
                .ReduceCount(units, "item.upgrade");
        progress.Consumables().ReduceStars(stars, "eqip.upgrade");
        EquipmentUpgraded upgraded(core::Ref<ItemEquipment>(&item), level + 1);
        progress.EventBus().RaiseImmediately(upgraded);
        return true;
    });
}

bool EquipmentUpgrade::TryReforge(ItemEquipment& item, GameProgress& progress,
                                  const std::function<bool(const ItemEquipment&)>& isFitted) {
    if (!CanReforge(item) || item.Level() != item.MaxLevel()) return false;
    const CraftReciept* recipe = item.CurrentReforgeReciept();
    if (!recipe) return false;
    return RunStep(item, progress, [&] {
        Storage& storage = progress.Inventory().Storage();
        // The search below changes nothing in the item or storage, so a missing material returns
        // false with everything still owned. The references also keep the chosen items alive after
        // storage drops them.
        std::vector<core::Ref<ItemEquipment>> chosen;
        std::vector<ResourceUse> resources;
        for (const core::Ref<CraftMaterial>& entry : recipe->Materials()) {
            if (const auto* material = dynamic_cast<const MaterialEquipment*>(entry.Get())) {
                ItemEquipment* found = nullptr;
                // The first match in storage order is taken. The item being reforged never counts
                // as its own material.
                for (const core::Ref<ItemEquipment>& candidate : storage.Equipment()) {
                    if (candidate.Get() == &item || candidate->ItemID() != material->ItemId ||
                        candidate->Tier() != material->Tier)
                        continue;
                    // A recipe asking for two equal items needs two separate ones, so an item
                    // already chosen is passed over.
                    if (std::find(chosen.begin(), chosen.end(), candidate) != chosen.end()) continue;
                    // A fitted item is never consumed, so it cannot stay in its slot unowned.
                    if (progress.Inventory().Fitting().IsFitted(*candidate)) continue;
                    // Lets the caller rule out further items; an empty function adds no condition.
                    if (isFitted && isFitted(*candidate)) continue;
                    found = candidate.Get();
                    break;
                }
                if (!found) {
                    core::Log::Message("Cant finde material!");
                    return false;
                }
                core::Log::Message("Add used item B:{}->{}", item.Uid(), found->Uid());
                chosen.emplace_back(found);
            } else if (const auto* resource = dynamic_cast<const MaterialResource*>(entry.Get())) {
                ItemResourse* stack = storage.GetResource(resource->Resource);
                if (!stack || stack->Count() < resource->NeedCount) return false;
                resources.push_back({stack, resource->NeedCount});
            }
        }
        // The step up stays within the enum because CanReforge refuses tier_4: tier 2 becomes 3,
        // and 3 becomes 4.
        item.ChangeTier(static_cast<ItemTier>(static_cast<int>(item.Tier()) + 1));
        for (const core::Ref<ItemEquipment>& used : chosen) {
            core::Log::Message("REmove :{}", used->Uid());
            storage.RemoveEquipment(*used);
        }
        for (const ResourceUse& use : resources)
            use.stack->ReduceCount(use.count, "item.reforge");
        // Read after ChangeTier, so the event carries the new tier.
        EquipmentReforged reforged(core::Ref<ItemEquipment>(&item), static_cast<int>(item.Tier()));
        progress.EventBus().RaiseImmediately(reforged);
        return true;
    });
}

} // namespace Tarvok::Progress
