/*
 * Holds what all owned items share: identity, tier, and the frame of their JSON, which the kinds
 * fill in through virtual calls.
 */
#include "domain/progress/items/InventoryItem.h"

#include "framework/save/SavedFields.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvok::Progress {

// The id and rarity are read before the reference is moved away; this depends on prefab_ being
// declared after them in the class.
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

// Assigns the uid directly, bypassing the check in SetUID. A tier of 7 becomes 4 and 0 becomes 1;
// without an owner the correction goes unreported. Setting tier_ directly also avoids marking the
// progress dirty.
void InventoryItem::Parse(const core::Json& itemData) {
    namespace Saved = Nimbra::DataProcess::Saved;
    uid_ = Saved::AnyInt(itemData, JSON_UID);
    // A tier the game cannot hold is damage; the item is kept at the nearest one.
    const int32_t tier = Saved::AnyInt(itemData, JSON_TIER, 1);
    if ((tier < 1 || tier > 4) && owner_)
        owner_->ReadDamaged("item " + std::to_string(uid_) + ": 'tier' is " + std::to_string(tier) +
                            ", not a whole number from 1 to 4");
    tier_.Set(static_cast<ItemTier>(std::clamp(tier, 1, 4)));
}

void InventoryItem::SetUID(int32_t uid) {
    // Zero stands for no uid yet, so an item can be numbered once, and one parsed with a nonzero
    // uid cannot be renumbered.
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
    // Without a name the map opens unnamed.
    name ? writer.BeginMap(*name) : writer.BeginMap();
    writer.WriteInt(JSON_UID, uid_);
    writer.WriteInt(JSON_ITEM_ID, static_cast<int32_t>(itemID_));
    writer.WriteInt(JSON_TIER, static_cast<int32_t>(Tier()));
    GetCustomJSON(writer);
    writer.EndMap();
}

} // namespace Tarvok::Progress
