#pragma once
// An owned item: its configuration, tier and the storage's unique id, written as
// {"uid","iid","tier", then the kind's own members}.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/progress/items/Characteristic.h"
#include "domain/progress/items/InventoryItemPrefab.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/json/JSON_Writer.h"

#include <string>

namespace Tarvok::Progress {

class InventoryItem : public core::Object {
public:
    static constexpr const char* JSON_ITEM_ID = "iid";
    static constexpr const char* JSON_UID = "uid";
    static constexpr const char* JSON_TIER = "tier";

    explicit InventoryItem(core::Ref<InventoryItemPrefab> prefab);

    Tarvok::Progress::ItemID ItemID() const { return itemID_; }
    ItemRarity Rariry() const { return rarity_; }
    const std::string& ItemName();
    ItemTier Tier() const { return tier_.Value(); }
    Nimbra::Common::IObservableValueProvider<ItemTier>& TierObservable() const { return tier_.Get(); }
    int32_t Uid() const { return uid_; }
    InventoryItemPrefab& Prefab() const { return *prefab_; }
    // The fitting slot that holds the item: 0 for none, 1 to 5 for the equipment
    // slots, 6 and 7 for the booster slots. Only the fitting sets it.
    int FittedSlot() const { return fittedSlot_.Value(); }
    Nimbra::Common::IObservableValueProvider<int>& SlotObservable() const { return fittedSlot_.Get(); }
    void SetSlot(int slot) { fittedSlot_.Set(slot); }

    virtual bool IsStakable() const = 0;
    virtual bool IsVisible() const { return true; }
    // Takes the other item's count over; only stackable kinds can.
    virtual void StackWith(InventoryItem& other, std::string_view source);
    // The item's own stat lines; nothing for resources and currencies.
    virtual void GetBasicChareacterictic(CharacteristicList&) const {}
    // One line per battle perk the item grants.
    virtual void GetAbilities(CharacteristicList&) const {}
    virtual void ChangeTier(ItemTier tier) {
        tier_.Set(tier);
        Changed();
    }
    virtual void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) = 0;
    virtual void Parse(const core::Json& itemData);

    // Throws once a uid is set.
    void SetUID(int32_t uid);
    // What an item window lists: the basic lines, then the abilities.
    CharacteristicList GetCharacteristics() const;
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name = nullptr);

    // The storage holding the item hears every change of it.
    void SetOwner(IPlayerProgress* owner) { owner_ = owner; }

protected:
    void Changed() {
        if (owner_) owner_->MarkAsDirty();
    }

private:
    Tarvok::Progress::ItemID itemID_;
    ItemRarity rarity_;
    std::string _itemName;
    OwnedValue<ItemTier> tier_{"ItemTier", ItemTier::tier_1};
    OwnedValue<int> fittedSlot_{"slotChanged", 0};
    core::Ref<InventoryItemPrefab> prefab_;
    int32_t uid_ = 0;
    IPlayerProgress* owner_ = nullptr;
};

} // namespace Tarvok::Progress
