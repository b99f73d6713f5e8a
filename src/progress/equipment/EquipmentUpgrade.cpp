#include "progress/equipment/EquipmentUpgrade.h"

#include "core/Log.h"
#include "core/math/CurveText.h"
#include "progress/equipment/EquipmentEvents.h"
#include "progress/features/Features.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {
namespace {
const core::AnimationCurve& LevelCurve() {
    static const core::AnimationCurve curve = core::ParseCurveText(
        "0:1.01:0.04769583:0.04769583;10:2.01:0.25275:0.25275;30:10.1:0.4428391:0.4428391;"
        "50.12626:17.83883:0.3361212:0.3361212;70:23.55707:0.2189068:0.2189068;"
        "120.4315:30.08546:0.03106472:0.03106472");
    return curve;
}

bool Unlocked(const GameProgress& progress) {
    return progress.Features().Flags().GetFlag(TutorialFlags::SecondFail);
}

struct ResourceUse {
    ItemResourse* stack;
    int count;
};
} // namespace

int EquipmentUpgrade::StarsCost(int level) { return level * (level / 2 + 15) + 50; }

int EquipmentUpgrade::UpgradeCount(int level) {
    return static_cast<int>(LevelCurve().Evaluate(static_cast<float>(level)));
}

ItemUpgradeProgress EquipmentUpgrade::GetUpgraded(const ItemEquipment& item) { return item.GetUpgraded(); }

bool EquipmentUpgrade::CanUpgrade(const ItemEquipment& item, const GameProgress& progress) {
    if (!Unlocked(progress) || item.Level() >= item.MaxLevel()) return false;
    const Storage& storage = progress.Inventory().Storage();
    const int units = UpgradeCount(item.Level());
    for (ResourceID resource : item.EquipmentPrefab().UpgradeResoures()) {
        const ItemResourse* stack = storage.GetResource(resource);
        if (!stack || stack->Count() < units) return false;
    }
    return progress.Consumables().Stars().Value() >= StarsCost(item.Level());
}

bool EquipmentUpgrade::CanReforge(const ItemEquipment& item) {
    return item.Level() >= item.MaxLevel() && item.Tier() < ItemTier::tier_4;
}

bool EquipmentUpgrade::TryUpdate(ItemEquipment& item, GameProgress& progress) {
    if (!CanUpgrade(item, progress)) return false;
    core::Ref<ItemEquipment> keep(&item);
    const int level = item.Level();
    const int stars = StarsCost(level);
    const int units = UpgradeCount(level);
    item.SetLevel(level + 1);
    for (ResourceID resource : item.EquipmentPrefab().UpgradeResoures())
        progress.Inventory().Storage().GetResource(resource)->ReduceCount(units, "item.upgrade");
    progress.Consumables().ReduceStars(stars, "eqip.upgrade");
    EquipmentUpgraded upgraded(keep, level + 1);
    progress.EventBus().RaiseImmediately(upgraded);
    progress.MarkAsDirty();
    return true;
}

bool EquipmentUpgrade::TryReforge(ItemEquipment& item, GameProgress& progress,
                                  const std::function<bool(const ItemEquipment&)>& isFitted) {
    if (!CanReforge(item) || item.Level() != item.MaxLevel()) return false;
    const CraftReciept* recipe = item.CurrentReforgeReciept();
    if (!recipe) return false;
    core::Ref<ItemEquipment> keep(&item);
    Storage& storage = progress.Inventory().Storage();
    std::vector<core::Ref<ItemEquipment>> chosen;
    std::vector<ResourceUse> resources;
    for (const CraftMaterial& material : recipe->Materials) {
        if (material.isEquipment) {
            ItemEquipment* found = nullptr;
            for (const core::Ref<ItemEquipment>& candidate : storage.Equipment()) {
                if (candidate.Get() == &item || candidate->ItemID() != material.ItemId ||
                    candidate->Tier() != material.Tier)
                    continue;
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
        } else {
            ItemResourse* stack = storage.GetResource(material.Resource);
            if (!stack || stack->Count() < material.NeedCount) return false;
            resources.push_back({stack, material.NeedCount});
        }
    }
    item.ChangeTier(static_cast<ItemTier>(static_cast<int>(item.Tier()) + 1));
    for (const core::Ref<ItemEquipment>& used : chosen) {
        core::Log::Message("REmove :{}", used->Uid());
        storage.RemoveEquipment(*used);
    }
    for (const ResourceUse& use : resources)
        use.stack->ReduceCount(use.count, "item.reforge");
    EquipmentReforged reforged(keep, static_cast<int>(item.Tier()));
    progress.EventBus().RaiseImmediately(reforged);
    progress.MarkAsDirty();
    return true;
}

} // namespace Tarvok::Progress
