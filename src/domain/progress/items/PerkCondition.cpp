/*
 * Reads an item's perk conditions from configuration and walks those unlocked at its tier. The
 * reader enforces tiers that never fall, and the walk depends on that: it ends at the first locked
 * entry without looking at later ones.
 */
#include "domain/progress/items/PerkCondition.h"

#include "core/Errors.h"
#include "domain/progress/root/ConfigFile.h"

#include <stdexcept>

namespace Tarvok::Progress {

std::shared_ptr<const PerkPrefab> ReadPerk(const ConfigNode& perk) {
    try {
        // FromMap knows nothing of the file, so its invalid_argument is turned into a failure that
        // names the entry; other exceptions pass through unchanged.
        return PerkPrefab::FromMap(perk.Value());
    } catch (const std::invalid_argument& failure) {
        perk.Fail("perkID", failure.what());
    }
}

std::vector<PerkCondition> ReadPerkConditions(const ConfigNode& node, std::string_view key) {
    std::vector<PerkCondition> perks;
    int previousTier = 1;
    for (const ConfigNode& entry : node.Array(key)) {
        const int tier = entry.Int("minTier", 1);
        if (tier < 1 || tier > 4) entry.Fail("minTier", "must lie between 1 and 4");
        // The active perks end at the first locked one, so tiers only rise.
        if (tier < previousTier) entry.Fail("minTier", "must rise from one perk to the next");
        previousTier = tier;
        perks.emplace_back(static_cast<ItemTier>(tier), ReadPerk(entry.Child("perk")));
    }
    return perks;
}

bool ItemActivePerkEnumerator::MoveNext() {
    if (!_perksByCondition) return false;
    // The position starts at -1, so the first call lands on entry 0. With tiers 1, 2, 4 and an
    // item of tier 2, the calls return true, true, false.
    ++seek;
    if (static_cast<size_t>(seek) >= _perksByCondition->size()) {
        _current = nullptr;
        return false;
    }
    // The entry becomes current before its tier is tested, so callers must go by the returned
    // value.
    _current = &(*_perksByCondition)[static_cast<size_t>(seek)];
    return _current->IsUnlocked(_currentTier);
}

const PerkPrefab& ItemActivePerkEnumerator::Current() const {
    if (!_current) throw core::IndexOutOfRange("no current perk: the walk has not started or has ended");
    return _current->Perk();
}

// The end iterator has no list and stays invalid, and comparison looks only at validity. The begin
// iterator steps once at construction, so an empty or fully locked list equals the end at once.
ItemActivePerkEnumerator::iterator::iterator(const ItemActivePerkEnumerator* walk)
    : walk_(walk ? *walk : ItemActivePerkEnumerator(ItemTier::tier_1, nullptr)) {
    if (walk) valid_ = walk_.MoveNext();
}

} // namespace Tarvok::Progress
