/*
 * Loads booster prefabs from the configuration, creates the owned boosters from them and fills in
 * their display lines. Read has to run before a perk is used, since the perk pointer is empty
 * until then. An owned booster keeps no copy of its perk or duration but asks its prefab each
 * time.
 */
#include "domain/progress/items/BoosterItems.h"

#include "domain/progress/items/ItemCharacteristics.h"
#include "domain/progress/root/ConfigFile.h"

namespace Tarvok::Progress {

void ItemBoosterPrefab::Read(const ConfigNode& node) {
    ReadCommon(node);
    _perk = ReadPerk(node.Child("perk"));
    if (node.Has("perkConditions")) _perkConditions = ReadPerkConditions(node, "perkConditions");
}

// The fallback list is built on the first call and kept in a mutable member, because ActivePerks
// passes on the address of the returned vector and a local one would dangle.
const std::vector<PerkCondition>& ItemBoosterPrefab::PerksByCondition() const {
    if (!_perkConditions.empty()) return _perkConditions;
    if (perkFromFirstTier_.empty()) perkFromFirstTier_.emplace_back(ItemTier::tier_1, _perk);
    return perkFromFirstTier_;
}

void TemporalBoosterPrefab::Read(const ConfigNode& node) {
    ItemBoosterPrefab::Read(node);
    _durationSeconds = node.Int("duration", 900);
    if (_durationSeconds <= 0) node.Fail("duration", "must be above 0");
}

core::Ref<InventoryItem> TemporalBoosterPrefab::CreateItem() {
    return core::Make<TemporalBooster>(core::Ref(this));
}

core::Ref<InventoryItem> UsableBoosterPrefab::CreateItem() {
    return core::Make<UsableBooster>(core::Ref(this));
}

void ItemBooster::GetAbilities(CharacteristicList& list) const {
    core::Ref<Characteristic> line = PerkCharacteristic(BoostersPrefab().Perk());
    line->SetAsAbility(ItemTier::tier_4);
    list.push_back(std::move(line));
}

void TemporalBooster::GetBasicChareacterictic(CharacteristicList& list) const {
    // Equal current and upgraded values leave no difference, so the line shows the time alone: 900
    // gives "15m 00s".
    list.push_back(
        core::Make<Characteristic_Duration>(Duration(), Duration(), CharacteristicID::ConsumeType));
}

void UsableBooster::GetBasicChareacterictic(CharacteristicList& list) const {
    list.push_back(
        core::Make<Characteristic_CustomString>(CharacteristicID::ConsumeType, "booster.valid.one.battle"));
}

} // namespace Tarvok::Progress
