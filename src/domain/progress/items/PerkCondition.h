#pragma once
// The battle perks of an item, each active from a tier on, and the walk over those an
// item has unlocked at its tier. Condition lists rise by tier, so the walk stops at
// the first perk still locked.
#include "domain/progress/items/ItemID.h"
#include "domain/simulation/perks/PerkPrefabs.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tarvok::Progress {

class ConfigNode;

using PerkPrefab = Battle::BackEnd::PerkPrefab;

// A battle perk asset that is active from a minimum tier on. The asset gives both the
// line an item window shows and the map the battle reads.
class PerkCondition {
public:
    PerkCondition(ItemTier minTier, std::shared_ptr<const PerkPrefab> perk)
        : _minTier(minTier)
        , _perk(std::move(perk)) {}

    ItemTier MinTier() const { return _minTier; }
    const PerkPrefab& Perk() const { return *_perk; }
    bool IsUnlocked(ItemTier tier) const { return tier >= _minTier; }

private:
    ItemTier _minTier = ItemTier::tier_1;
    std::shared_ptr<const PerkPrefab> _perk;
};

// The perk asset of a configured perk map ({"perkID", own keys}); a map no asset
// reads fails at its place.
std::shared_ptr<const PerkPrefab> ReadPerk(const ConfigNode& perk);
// [{"minTier": 1-4, "perk": {...}}, ...] under a key, tiers rising from one entry to the next.
std::vector<PerkCondition> ReadPerkConditions(const ConfigNode& node, std::string_view key);

// Walks a condition list up to its first entry locked at a tier. It reads the list in
// place, so the list must outlive it: items take it from their configuration, which
// lives as long as the game's data.
class ItemActivePerkEnumerator {
public:
    ItemActivePerkEnumerator(ItemTier currentTier, const std::vector<PerkCondition>* perksByCondition)
        : _perksByCondition(perksByCondition)
        , _currentTier(currentTier) {}

    ItemActivePerkEnumerator GetEnumerator() const { return *this; }
    // False past the end, or at the first entry the tier has not unlocked.
    bool MoveNext();
    const PerkPrefab& Current() const;

    // Range-for walks a copy, so the enumerator itself stays at its place.
    class iterator;
    iterator begin() const;
    iterator end() const;

private:
    int seek = -1;
    const std::vector<PerkCondition>* _perksByCondition;
    ItemTier _currentTier;
    const PerkCondition* _current = nullptr;
};

class ItemActivePerkEnumerator::iterator {
public:
    explicit iterator(const ItemActivePerkEnumerator* walk);
    const PerkPrefab& operator*() const { return walk_.Current(); }
    iterator& operator++() {
        valid_ = walk_.MoveNext();
        return *this;
    }
    bool operator!=(const iterator& other) const { return valid_ != other.valid_; }

private:
    ItemActivePerkEnumerator walk_;
    bool valid_ = false;
};

inline ItemActivePerkEnumerator::iterator ItemActivePerkEnumerator::begin() const { return iterator(this); }
inline ItemActivePerkEnumerator::iterator ItemActivePerkEnumerator::end() const { return iterator(nullptr); }

// Whatever grants battle perks: equipment items and boosters.
class IPerkSource {
public:
    virtual ~IPerkSource() = default;
    virtual ItemActivePerkEnumerator ActivePerks() const = 0;
};

} // namespace Tarvok::Progress
