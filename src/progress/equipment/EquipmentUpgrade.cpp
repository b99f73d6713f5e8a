/*
 * Decides whether an item may be upgraded or reforged, and carries it out. An upgrade pays stars
 * and resources for one level; a reforge, open at the tier's last level, pays the recipe's items
 * and resources for the next tier. Both settle every check before they change anything, then
 * change the item, take the payment and raise an event at once.
 */
#include "progress/equipment/EquipmentUpgrade.h"

#include "core/Log.h"
#include "progress/equipment/EquipmentEvents.h"
#include "progress/equipment/RequaredResources.h"
#include "progress/features/Features.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {
namespace {
bool Unlocked(const GameProgress& progress) {
    return progress.Features().Flags().GetFlag(TutorialFlags::SecondFail);
}

// A step marks the profile dirty however it ends, a thrown error included, for what
// it changed before the error stays changed.
struct MarkDirtyOnExit {
    GameProgress& progress;
    ~MarkDirtyOnExit() { progress.MarkAsDirty(); }
};

// A payment found during the search and held back until the whole recipe is covered. The stack is
// borrowed, not owned.
struct ResourceUse {
    ItemResourse* stack;
    int count;
};
} // namespace

// Every listed resource must cover the same number of units, set by the item's current level: with
// 3 units needed, stacks of 5 and 2 fail on the second.
bool EquipmentUpgrade::CheckUpgradeAbility(const ItemEquipment& item, const GameProgress& progress) {
    if (item.Level() >= item.MaxLevel()) return false;
    const Storage& storage = progress.Inventory().Storage();
    const int units = RequaredResources::UpgradeCount(item.Level());
    for (ResourceID resource : item.EquipmentPrefab().UpgradeResoures())
        if (RequaredResources(resource, storage).Material().Count() < units) return false;
    return progress.Consumables().Stars().Value() >= item.GetUpgaradeCost();
}

// The tutorial's gate is added here and applies to upgrades alone; CanReforge does not ask for it.
bool EquipmentUpgrade::CanUpgrade(const ItemEquipment& item, const GameProgress& progress) {
    return Unlocked(progress) && CheckUpgradeAbility(item, progress);
}

// Tells only that a reforge is open to the item; whether its materials are at hand comes out in
// TryReforge.
bool EquipmentUpgrade::CanReforge(const ItemEquipment& item) {
    return item.Level() >= item.MaxLevel() && item.Tier() < ItemTier::tier_4;
}

bool EquipmentUpgrade::TryUpdate(ItemEquipment& item, GameProgress& progress) {
    if (!CanUpgrade(item, progress)) return false;
    // Keeps the item alive while observers and event handlers run, in case one of them drops the
    // last other reference.
    core::Ref<ItemEquipment> keep(&item);
    const MarkDirtyOnExit dirty{progress};
    // Both prices depend on the current level, so they are read before SetLevel. Read afterwards,
    // a step from level 4 to 5 would be charged as if it started at 5.
    const int level = item.Level();
    const int stars = item.GetUpgaradeCost();
    const int units = RequaredResources::UpgradeCount(level);
    item.SetLevel(level + 1);
    for (ResourceID resource : item.EquipmentPrefab().UpgradeResoures())
        RequaredResources(resource, progress.Inventory().Storage())
            .Material()
            .ReduceCount(units, "item.upgrade");
    progress.Consumables().ReduceStars(stars, "eqip.upgrade");
    EquipmentUpgraded upgraded(keep, level + 1);
    progress.EventBus().RaiseImmediately(upgraded);
    return true;
}

bool EquipmentUpgrade::TryReforge(ItemEquipment& item, GameProgress& progress,
                                  const std::function<bool(const ItemEquipment&)>& isFitted) {
    if (!CanReforge(item) || item.Level() != item.MaxLevel()) return false;
    const CraftReciept* recipe = item.CurrentReforgeReciept();
    if (!recipe) return false;
    core::Ref<ItemEquipment> keep(&item);
    // The guard stands before the search, so the profile is marked dirty even when a material is
    // missing and nothing was changed.
    const MarkDirtyOnExit dirty{progress};
    Storage& storage = progress.Inventory().Storage();
    std::vector<core::Ref<ItemEquipment>> chosen;
    std::vector<ResourceUse> resources;
    for (const core::Ref<CraftMaterial>& entry : recipe->Materials()) {
        if (const auto* material = dynamic_cast<const MaterialEquipment*>(entry.Get())) {
            ItemEquipment* found = nullptr;
            // The first match in storage order is taken. The item being reforged can't be its own
            // material, and neither can one fitted to the jet or claimed by the caller's optional
            // isFitted.
            for (const core::Ref<ItemEquipment>& candidate : storage.Equipment()) {
                if (candidate.Get() == &item || candidate->ItemID() != material->ItemId ||
                    candidate->Tier() != material->Tier)
                    continue;
                // A recipe that names the same item twice needs two separate ones; without this
                // check one would count for both.
                if (std::find(chosen.begin(), chosen.end(), candidate) != chosen.end()) continue;
                if (progress.Inventory().Fitting().IsFitted(*candidate)) continue;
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
    // The recipe is covered from here on, so no later step returns false. The references in chosen
    // keep the used items alive while they leave the storage.
    item.ChangeTier(static_cast<ItemTier>(static_cast<int>(item.Tier()) + 1));
    for (const core::Ref<ItemEquipment>& used : chosen) {
        core::Log::Message("REmove :{}", used->Uid());
        storage.RemoveEquipment(*used);
    }
    for (const ResourceUse& use : resources)
        use.stack->ReduceCount(use.count, "item.reforge");
    // The tier was raised above, so the event carries the new one.
    EquipmentReforged reforged(keep, static_cast<int>(item.Tier()));
    progress.EventBus().RaiseImmediately(reforged);
    return true;
}

} // namespace Tarvok::Progress
