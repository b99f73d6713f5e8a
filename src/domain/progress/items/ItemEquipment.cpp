/*
 * Reads equipment configurations and runs the tier and level rules of owned equipment. Level steps
 * and reforges both follow from GetUpgraded, whose result also feeds the stat lines. For battle,
 * GetConfig gathers the entity, the settings and the perks unlocked at the current tier. Tier has
 * to be set before level, because SetLevel clamps to the maximum of the current tier.
 */
#include "domain/progress/items/ItemEquipment.h"

#include "core/Log.h"
#include "domain/progress/items/ItemCharacteristics.h"
#include "domain/progress/root/ConfigFile.h"
#include "framework/save/SavedFields.h"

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
    // Reached only by a value outside the four tiers.
    return 10;
}

void ItemEquipmentPrefab::Read(const ConfigNode& node) {
    ReadCommon(node);
    const int category = node.Int("category");
    // Category 4, the booster, is a valid enumerator but not equipment read by this class, so it
    // is refused.
    if (category < 1 || category > 5 || category == 4) node.Fail("category", "must be 1, 2, 3 or 5");
    category_ = static_cast<EquipmentCategory>(category);
    _defaultEntity = node.String("entity");
    if (node.Has("upgradeResources")) {
        const core::Json& list = node.Value().Get("upgradeResources");
        if (!list.IsArray()) node.Fail("upgradeResources", "must be an array of resource ids");
        for (const core::Json& id : list.Items()) {
            // The order matters: the integer test comes first so that AsInt is asked only of
            // integers. The sign test is needed too, since a negative id plus the offset could
            // land on some other known item.
            if (!id.IsInteger() || !IsKnownItemID(kResourceItemOffset + id.AsInt()) || id.AsInt() <= 0)
                node.Fail("upgradeResources", "must hold resource ids (1-15, 20-22)");
            _upgradeResources.push_back(static_cast<ResourceID>(id.AsInt()));
        }
    }
    if (node.Has("recipes")) {
        // Nulls are kept as empty entries because a recipe's position is its tier minus 1;
        // dropping one would shift the later recipes to the wrong tier.
        for (const ConfigNode& recipe : node.ArrayWithNulls("recipes"))
            _craftReciepts.push_back(recipe.Value().IsNull() ? nullptr : CraftRecieptPrefab::Read(recipe));
    }
    if (node.Has("perks")) _perks = ReadPerkConditions(node, "perks");
    if (node.Has("entities")) {
        // Any order reads; the first match wins, and the baker refuses a condition an
        // earlier one hides in our own content.
        for (const ConfigNode& condition : node.Array("entities")) {
            const int tier = condition.Int("minTier");
            if (tier < 1 || tier > 4) condition.Fail("minTier", "must lie between 1 and 4");
            _conditionalEntities.emplace_back(static_cast<ItemTier>(tier), condition.Int("minLevel", 0),
                                              condition.String("entity"));
        }
    }
}

const std::string& ItemEquipmentPrefab::GetEntity(ItemTier tier) const {
    // Order decides, not the highest tier. With conditions for tier 2 and then tier 4, a tier 4
    // item gets the tier 2 entity, so higher tiers must be listed first.
    for (const EntityCondition& condition : _conditionalEntities)
        if (condition.MinTier() <= tier) return condition.Entity();
    return _defaultEntity;
}

bool ItemEquipmentPrefab::LinkMaterials(const ItemRegistry& items) {
    for (const core::Ref<CraftRecieptPrefab>& recipe : _craftReciepts)
        if (recipe)
            for (const core::Ref<CraftMaterialPrefab>& material : recipe->Materials())
                if (!material->Link(items)) return false;
    return true;
}

core::Ref<InventoryItem> ItemEquipmentPrefab::CreateItem() {
    return core::Make<ItemEquipment>(core::Ref(this));
}

ItemEquipment::ItemEquipment(core::Ref<ItemEquipmentPrefab> prefab)
    : InventoryItem(prefab)
    , category_(prefab->Category()) {
    for (const core::Ref<CraftRecieptPrefab>& recipe : prefab->Reciepts()) {
        if (!recipe) core::Log::Warning("Reciept materials is null {}", ItemName());
        // An empty recipe still takes its place, so that _reciepts matches the configuration index
        // for index.
        _reciepts.push_back(recipe ? core::Make<CraftReciept>(recipe) : nullptr);
    }
}

int ItemEquipment::MaxLevelNextTier() const {
    const int tier = static_cast<int>(Tier());
    return tier >= 1 && tier <= 3 ? MaxLevelOfTier(static_cast<ItemTier>(tier + 1)) : MaxLevel();
}

const CraftReciept* ItemEquipment::CurrentReforgeReciept() const {
    // Tier 1 uses index 0. The unsigned conversion turns a tier below 1 into a huge index, so the
    // single size check covers both ends.
    const size_t index = static_cast<size_t>(static_cast<int>(Tier()) - 1);
    return index < _reciepts.size() ? _reciepts[index].Get() : nullptr;
}

void ItemEquipment::ChangeTier(ItemTier tier) {
    // The level is left as it is; only SetLevel fits it to the tier's maximum.
    InventoryItem::ChangeTier(static_cast<ItemTier>(std::clamp(static_cast<int>(tier), 1, 4)));
}

void ItemEquipment::SetLevel(int level) {
    // At tier 1 a level of 40 becomes 15, and 0 becomes 1.
    level_.Set(std::clamp(level, 1, MaxLevel()));
    Changed();
}

// Tier 1 at level 7 leads to level 8 of 15. At level 15 it leads to tier 2, still level 15, now of
// 30: a reforge raises the tier and keeps the level.
ItemUpgradeProgress ItemEquipment::GetUpgraded() const {
    if (Level() < MaxLevel()) return {Tier(), Level() + 1, MaxLevel()};
    if (Tier() == ItemTier::tier_4) return Current();
    return {static_cast<ItemTier>(static_cast<int>(Tier()) + 1), Level(), MaxLevelNextTier()};
}

void ItemEquipment::GetBasicChareacterictic(std::vector<core::Ref<Characteristic>>& list) const {
    // Each line pairs the present value with the one after the next step; at the very last step
    // both are equal.
    const ItemUpgradeProgress next = GetUpgraded();
    list.push_back(core::Make<Characteristic_Tier>(Tier(), next.Tier, CharacteristicID::EqupmentBasicTier));
    list.push_back(core::Make<Characteristic_Int>(Level(), next.Level, CharacteristicID::EqupmentBasicLevel));
    list.push_back(
        core::Make<Characteristic_Int>(MaxLevel(), next.MaxLevel, CharacteristicID::EqupmentBasicMaxLevel));
}

Model::EquipmentConfig ItemEquipment::GetConfig() const {
    Model::EquipmentConfig config;
    config.EntityID = EquipmentPrefab().GetEntity(Tier());
    config.Config = CreateConfig();
    config.Perks = CreatePrefabsConfig();
    return config;
}

core::Json ItemEquipment::CreateConfig() const {
    core::Json map = core::Json::NewObject();
    map.Set("itemId", static_cast<int>(ItemID()));
    map.Set("entity", EquipmentPrefab().GetEntity(Tier()));
    return map;
}

core::Json ItemEquipment::CreatePrefabsConfig() const {
    // Every unlocked perk goes in, whatever stands locked before it.
    core::Json list = core::Json::NewArray();
    if (EquipmentPrefab().Perks().empty()) core::Log::Message("Item have not perks");
    // Tests each perk by itself, so the result does not depend on their order.
    for (const PerkCondition& perk : EquipmentPrefab().Perks())
        if (perk.IsUnlocked(Tier())) list.Push(perk.Perk().Serialize());
    core::Json map = core::Json::NewObject();
    map.Set("list", list);
    return map;
}

void ItemEquipment::GetAbilities(CharacteristicList& list) const {
    for (const PerkCondition& perk : EquipmentPrefab().Perks()) {
        core::Ref<Characteristic> line = PerkCharacteristic(perk.Perk());
        // Locked perks are listed as well, and must be marked before the line is moved into the
        // list.
        if (!perk.IsUnlocked(Tier())) line->SetAsAbility(perk.MinTier());
        list.push_back(std::move(line));
    }
}

void ItemEquipment::GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt(JSON_LEVEL, Level());
}

void ItemEquipment::Parse(const core::Json& itemData) {
    InventoryItem::Parse(itemData);
    namespace Saved = Nimbra::DataProcess::Saved;
    // The tier comes first. A saved tier 2 item at level 25 would be cut to 15 if its level were
    // set while it still stood at tier 1.
    ChangeTier(static_cast<ItemTier>(std::clamp(Saved::AnyInt(itemData, JSON_TIER, 1), 1, 4)));
    SetLevel(std::max(Saved::Int(itemData, JSON_LEVEL, 0, Saved::kMaxInt), 1));
}

} // namespace Tarvok::Progress
