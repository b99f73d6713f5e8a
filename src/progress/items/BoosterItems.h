#pragma once
// Boosters grant the jet a battle perk: a timed one runs for its duration once put in
// a booster slot, a usable one lasts for one battle. They never stack.
#include "progress/items/InventoryItem.h"

namespace Tarvok::Progress {

class ConfigNode;

class ItemBoosterPrefab : public InventoryItemPrefab {
public:
    void Read(const ConfigNode& node);
    bool IsTemporal() const { return temporal_; }
    int DurationSeconds() const { return durationSeconds_; }
    // The battle perk as the battle reads it: {"perkID": ..., own keys}.
    const core::Json& Perk() const { return perk_; }

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    bool temporal_ = false;
    int durationSeconds_ = 900;
    core::Json perk_;
};

class ItemBooster : public InventoryItem {
public:
    explicit ItemBooster(core::Ref<ItemBoosterPrefab> prefab)
        : InventoryItem(prefab) {}

    ItemBoosterPrefab& BoostersPrefab() const { return static_cast<ItemBoosterPrefab&>(Prefab()); }
    bool IsStakable() const override { return false; }
    // Usable boosters leave their slot after a battle; timed ones stay until they run out.
    bool IsUnmontable() const { return !BoostersPrefab().IsTemporal(); }
    int Duration() const { return BoostersPrefab().DurationSeconds(); }
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer&) override {}

    // The clock second at which a timed booster runs out; set by its slot.
    int32_t ExpierTime = 0;
};

} // namespace Tarvok::Progress
