/*
 * Reads a booster's configuration, refusing any kind but the two known and any duration not above
 * 0, and builds owned boosters that keep a reference to their prefab.
 */
#include "progress/items/BoosterItems.h"

#include "progress/root/ConfigFile.h"

namespace Tarvok::Progress {

void ItemBoosterPrefab::Read(const ConfigNode& node) {
    ReadCommon(node);
    const std::string kind = node.String("kind");
    if (kind != "temporal" && kind != "usable") node.Fail("kind", "must be \"temporal\" or \"usable\"");
    temporal_ = kind == "temporal";
    durationSeconds_ = node.Int("duration", 900);
    if (durationSeconds_ <= 0) node.Fail("duration", "must be above 0");
    ConfigNode perk = node.Child("perk");
    perk.Int("perkID");
    // The clone keeps the perk apart from the configuration tree.
    perk_ = perk.Value().Clone();
}

core::Ref<InventoryItem> ItemBoosterPrefab::CreateItem() { return core::Make<ItemBooster>(core::Ref(this)); }

} // namespace Tarvok::Progress
