#pragma once
// Boosters grant the jet a battle perk. A timed booster runs for its duration once put
// in a booster slot and stays there until it runs out; a usable one serves one battle
// and is used up when the battle starts. They never stack.
#include "domain/progress/items/InventoryItem.h"
#include "domain/progress/items/PerkCondition.h"

#include <vector>

namespace Tarvok::Progress {

class ConfigNode;

class ItemBoosterPrefab : public InventoryItemPrefab {
public:
    virtual void Read(const ConfigNode& node);
    // The battle perk the booster grants; its map ({"perkID", own keys}) goes to the battle.
    const PerkPrefab& Perk() const { return *_perk; }
    // The configured conditions, or the perk alone from tier 1.
    const std::vector<PerkCondition>& PerksByCondition() const;

private:
    std::shared_ptr<const PerkPrefab> _perk;
    std::vector<PerkCondition> _perkConditions;
    mutable std::vector<PerkCondition> perkFromFirstTier_;
};

class TemporalBoosterPrefab final : public ItemBoosterPrefab {
public:
    void Read(const ConfigNode& node) override;
    int Duration() const { return _durationSeconds; }

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    int _durationSeconds = 900;
};

class UsableBoosterPrefab final : public ItemBoosterPrefab {
protected:
    core::Ref<InventoryItem> CreateItem() override;
};

class ItemBooster : public InventoryItem, public IPerkSource {
public:
    explicit ItemBooster(core::Ref<ItemBoosterPrefab> prefab)
        : InventoryItem(prefab) {}

    ItemBoosterPrefab& BoostersPrefab() const { return static_cast<ItemBoosterPrefab&>(Prefab()); }
    bool IsStakable() const override { return false; }
    // Usable boosters leave their slot when a battle starts; timed ones stay until they run out.
    virtual bool IsUnmontable() const = 0;
    // The perk is always listed as an ability, for it is no stat of the booster itself.
    void GetAbilities(CharacteristicList& list) const override;
    ItemActivePerkEnumerator ActivePerks() const override {
        return {Tier(), &BoostersPrefab().PerksByCondition()};
    }
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer&) override {}

    // The clock second at which a timed booster runs out; its slot sets, saves and
    // checks it. Usable boosters leave it at 0.
    int32_t ExpierTime = 0;
};

class TemporalBooster final : public ItemBooster {
public:
    explicit TemporalBooster(core::Ref<TemporalBoosterPrefab> prefab)
        : ItemBooster(prefab) {}
    TemporalBoosterPrefab& TemporalPrefab() const { return static_cast<TemporalBoosterPrefab&>(Prefab()); }
    int Duration() const { return TemporalPrefab().Duration(); }
    bool IsUnmontable() const override { return false; }
    void GetBasicChareacterictic(CharacteristicList& list) const override;
};

class UsableBooster final : public ItemBooster {
public:
    explicit UsableBooster(core::Ref<UsableBoosterPrefab> prefab)
        : ItemBooster(prefab) {}
    UsableBoosterPrefab& UsablePrefab() const { return static_cast<UsableBoosterPrefab&>(Prefab()); }
    bool IsUnmontable() const override { return true; }
    void GetBasicChareacterictic(CharacteristicList& list) const override;
};

} // namespace Tarvok::Progress
