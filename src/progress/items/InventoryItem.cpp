/*
 * Holds what owned items share: identity, tier, stacking default, description lines and the saved
 * JSON form, with hooks through which the kinds add their own members.
 */
#include "progress/items/InventoryItem.h"

#include <stdexcept>

namespace Tarvok::Progress {

// The id and rarity are read before the pointer is moved into prefab_, so prefab_ must stay
// declared after both.
InventoryItem::InventoryItem(core::Ref<InventoryItemPrefab> prefab)
    : itemID_(prefab->ItemID())
    , rarity_(prefab->Rariry())
    , prefab_(std::move(prefab)) {}

const std::string& InventoryItem::ItemName() {
    if (_itemName.empty()) _itemName = Tarvok::Progress::ItemName(itemID_);
    return _itemName;
}

void InventoryItem::StackWith(InventoryItem&, std::string_view) {
    throw std::logic_error("Item isn't stackable");
}

void InventoryItem::Parse(const core::Json& itemData) {
    uid_ = itemData.Get(JSON_UID).AsInt(0);
    tier_.Set(static_cast<ItemTier>(itemData.Get(JSON_TIER).AsInt(1)));
}

void InventoryItem::SetUID(int32_t uid) {
    // Uid 0 means not assigned yet; a nonzero uid cannot be replaced through here.
    if (uid_ != 0) throw std::logic_error("Uid already seted");
    uid_ = uid;
}

CharacteristicList InventoryItem::GetCharacteristics() const {
    CharacteristicList list;
    list.reserve(10);
    GetBasicChareacterictic(list);
    GetAbilities(list);
    return list;
}

void InventoryItem::GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) {
    name ? writer.BeginMap(*name) : writer.BeginMap();
    writer.WriteInt(JSON_UID, uid_);
    writer.WriteInt(JSON_ITEM_ID, static_cast<int32_t>(itemID_));
    writer.WriteInt(JSON_TIER, static_cast<int32_t>(Tier()));
    GetCustomJSON(writer);
    writer.EndMap();
}

} // namespace Tarvok::Progress
