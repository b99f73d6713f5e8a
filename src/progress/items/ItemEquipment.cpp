/*
 * Loads equipment configurations, checking them as they are read, and runs the owned items built
 * from them. The prefab holds the tables of recipes, entities and perks; the item holds its tier
 * and level and looks the rest up by tier. The tier also decides the level cap, so it has to be
 * settled before the level is set. Display lines and the battle configuration are worked out from
 * that state on request.
 */
#include "progress/items/ItemEquipment.h"

#include "core/Log.h"
#include "progress/items/ItemCharacteristics.h"
#include "progress/root/ConfigFile.h"

#include <algorithm>

namespace Tarvok::Progress {

int MaxLevelOfTier(ItemTier tier) {
    switch (tier) {
    case ItemTier::tier_1:
        return 15;
    case ItemTier::tier_2:
        return 30;
    case ItemTier::tier_3:
        return 60;
    case ItemTier::tier_4:
        return 120;
    }
    // A tier outside the four, such as a raw saved value before it is clamped, gets 10.
    return 10;
}

void ItemEquipmentPrefab::Read(const ConfigNode& node) {
    ReadCommon(node);
    const int category = node.Int("category");
    // Category 4 is Booster, which has a prefab class of its own, so equipment cannot take it.
    if (category < 1 || category > 5 || category == 4) node.Fail("category", "must be 1, 2, 3 or 5");
    category_ = static_cast<EquipmentCategory>(category);
    entityID_ = node.String("entity");
    if (node.Has("upgradeResources")) {
        const core::Json& list = node.Value().Get("upgradeResources");
        if (!list.IsArray()) node.Fail("upgradeResources", "must be an array of resource ids");
        for (const core::Json& id : list.Items()) {
            if (!id.IsInteger() || !IsKnownItemID(kResourceItemOffset + id.AsInt()) || id.AsInt() <= 0)
                node.Fail("upgradeResources", "must hold resource ids (1-15, 20-22)");
            upgradeResources_.push_back(static_cast<ResourceID>(id.AsInt()));
        }
    }
    if (node.Has("recipes")) {
        for (const ConfigNode& recipe : node.Array("recipes")) {
            CraftReciept parsed;
            for (const ConfigNode& material : recipe.Array("materials")) {
                CraftMaterial entry;
                if (material.Has("equipment")) {
                    entry.isEquipment = true;
                    entry.ItemId = static_cast<Tarvok::Progress::ItemID>(material.Int("equipment"));
                    const int tier = material.Int("tier", 1);
                    if (tier < 1 || tier > 4) material.Fail("tier", "must lie between 1 and 4");
                    entry.Tier = static_cast<ItemTier>(tier);
                } else {
                    const int resource = material.Int("resource");
                    if (resource <= 0 || !IsKnownItemID(kResourceItemOffset + resource))
                        material.Fail("resource", "names no resource");
                    entry.Resource = static_cast<ResourceID>(resource);
                    entry.NeedCount = material.Int("count", 1);
                    if (entry.NeedCount <= 0) material.Fail("count", "must be above 0");
                }
                parsed.Materials.push_back(entry);
            }
            recipes_.push_back(std::move(parsed));
        }
    }
    if (node.Has("perks")) perks_ = ReadPerkConditions(node, "perks");
    if (node.Has("entities")) {
        // Starting at 5 lets the first condition name any tier up to 4. After that, 4 then 2
        // passes, while 2 then 3 or 3 then 3 fails.
        int previousTier = 5;
        for (const ConfigNode& condition : node.Array("entities")) {
            const int tier = condition.Int("minTier");
            if (tier < 1 || tier > 4) condition.Fail("minTier", "must lie between 1 and 4");
            // The first match wins, so the higher tiers come first.
            if (tier >= previousTier) condition.Fail("minTier", "must fall from one condition to the next");
            previousTier = tier;
            entities_.push_back(
                {static_cast<ItemTier>(tier), condition.Int("minLevel", 0), condition.String("entity")});
        }
    }
}

const std::string& ItemEquipmentPrefab::GetEntity(ItemTier tier) const {
    // With conditions for tiers 4 and 2, tier 3 skips the first and takes the second, and tier 1
    // falls through to the default entity.
    for (const EntityCondition& condition : entities_)
        if (condition.minTier <= tier) return condition.entity;
    return entityID_;
}

const CraftReciept* ItemEquipmentPrefab::Recipe(ItemTier tier) const {
    // Tier 1 reads index 0. A tier of 0 would give -1, which becomes a huge size_t and so fails
    // the bounds test.
    const size_t index = static_cast<size_t>(static_cast<int>(tier) - 1);
    return index < recipes_.size() ? &recipes_[index] : nullptr;
}

core::Ref<InventoryItem> ItemEquipmentPrefab::CreateItem() {
    return core::Make<ItemEquipment>(core::Ref(this));
}

// The base gets a copy of the reference, so prefab is still valid when the category is read.
ItemEquipment::ItemEquipment(core::Ref<ItemEquipmentPrefab> prefab)
    : InventoryItem(prefab)
    , category_(prefab->Category()) {}

void ItemEquipment::ChangeTier(ItemTier tier) {
    InventoryItem::ChangeTier(static_cast<ItemTier>(std::clamp(static_cast<int>(tier), 1, 4)));
}

void ItemEquipment::SetLevel(int level) {
    // Clamping uses the present tier's maximum: level 40 at tier 2 is stored as 30.
    level_.Set(std::clamp(level, 1, MaxLevel()));
    Changed();
}

// The level rises until the tier's maximum, then the tier rises and the level stays. Tier 1 level
// 14 gives level 15 of 15; tier 1 level 15 gives tier 2, level 15 of 30.
ItemUpgradeProgress ItemEquipment::GetUpgraded() const {
    if (Level() < MaxLevel()) return {Tier(), Level() + 1, MaxLevel()};
    if (Tier() == ItemTier::tier_4) return Current();
    const auto next = static_cast<ItemTier>(static_cast<int>(Tier()) + 1);
    return {next, Level(), MaxLevelOfTier(next)};
}

void ItemEquipment::GetBasicChareacterictic(std::vector<core::Ref<Characteristic>>& list) const {
    const ItemUpgradeProgress next = GetUpgraded();
    list.push_back(core::Make<Characteristic_Tier>(Tier(), next.Tier, CharacteristicID::EqupmentBasicTier));
    list.push_back(core::Make<Characteristic_Int>(Level(), next.Level, CharacteristicID::EqupmentBasicLevel));
    list.push_back(
        core::Make<Characteristic_Int>(MaxLevel(), next.MaxLevel, CharacteristicID::EqupmentBasicMaxLevel));
}

Model::EquipmentConfig ItemEquipment::GetConfig() const {
    Model::EquipmentConfig config;
    config.EntityID = EquipmentPrefab().GetEntity(Tier());
    config.Config = core::Json::NewObject();
    config.Config.Set("itemId", static_cast<int>(ItemID()));
    config.Config.Set("entity", config.EntityID);
    core::Json list = core::Json::NewArray();
    if (EquipmentPrefab().Perks().empty()) core::Log::Message("Item have not perks");
    // Perks are cloned so that the battle's list is separate from the prefab, which other items of
    // this id share.
    for (const PerkCondition& perk : EquipmentPrefab().Perks())
        if (perk.IsUnlocked(Tier())) list.Push(perk.Perk().Clone());
    config.Perks = core::Json::NewObject();
    config.Perks.Set("list", list);
    return config;
}

void ItemEquipment::GetAbilities(CharacteristicList& list) const {
    for (const PerkCondition& perk : EquipmentPrefab().Perks()) {
        core::Ref<Characteristic> line = PerkCharacteristic(perk.Perk());
        if (!perk.IsUnlocked(Tier())) line->SetAsAbility(perk.MinTier());
        list.push_back(std::move(line));
    }
}

void ItemEquipment::GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt(JSON_LEVEL, Level());
}

void ItemEquipment::Parse(const core::Json& itemData) {
    InventoryItem::Parse(itemData);
    // The base parse stores the tier unclamped, so it is brought into 1 to 4 before SetLevel reads
    // the maximum. A saved tier 9 with level 100 becomes tier 4 and keeps 100; under the raw tier
    // the level would be cut to 10.
    ChangeTier(static_cast<ItemTier>(std::max(itemData.Get(JSON_TIER).AsInt(0), 1)));
    SetLevel(std::max(itemData.Get(JSON_LEVEL).AsInt(0), 1));
}

} // namespace Tarvok::Progress
