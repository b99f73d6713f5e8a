/*
 * Builds owned items through the kind's CreateItem and reads the configuration members that all
 * kinds share.
 */
#include "domain/progress/items/InventoryItemPrefab.h"

#include "domain/progress/items/InventoryItem.h"
#include "domain/progress/root/ConfigFile.h"

namespace Tarvok::Progress {

core::Ref<InventoryItem> InventoryItemPrefab::BuildItem() { return CreateItem(); }

void InventoryItemPrefab::ReadCommon(const ConfigNode& node) {
    const int id = node.Int("id");
    // Checked as a plain number before the cast, so that _itemID names a known item inside the
    // item table.
    if (id <= 0 || id >= kItemTableSize) node.Fail("id", "must lie between 1 and 1023");
    if (!IsKnownItemID(id)) node.Fail("id", "names no known item");
    _itemID = static_cast<Tarvok::Progress::ItemID>(id);
    const int rarity = node.Int("rarity", 1);
    // The values are not consecutive: 3 is refused although it lies inside the range.
    if (rarity != 1 && rarity != 2 && rarity != 4) node.Fail("rarity", "must be 1, 2 or 4");
    _itemRarity = static_cast<ItemRarity>(rarity);
    _iconRectData = LazyIcon{node.String("icon"), node.Float("iconScale", 1.0f)};
    // Only the square icon has a configurable scale; the wide one is fixed at 1.
    _iconWideData = LazyIcon{node.String("wideIcon", ""), 1.0f};
    _thumbsModel = node.String("thumbsModel", "");
    _cardModel = node.String("cardModel", "");
    _infoModel = node.String("infoModel", "");
}

} // namespace Tarvok::Progress
