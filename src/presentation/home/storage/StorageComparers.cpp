/*
 * Compares by a chain of descending keys, moving to the next key only on a tie; the headers'
 * operators turn a negative result into "comes before".
 */
#include "presentation/home/storage/StorageComparers.h"

namespace Tarvok::Emvironments::Base {

namespace {
// Descending: the greater value comes first.
template <class T>
int Descending(T a, T b) {
    // Comparing rather than subtracting cannot overflow.
    return a > b ? -1 : (a < b ? 1 : 0);
}

int ByRarityAndId(const Progress::InventoryItem& a, const Progress::InventoryItem& b) {
    if (int r = Descending(static_cast<int>(a.Rariry()), static_cast<int>(b.Rariry()))) return r;
    return Descending(static_cast<int>(a.ItemID()), static_cast<int>(b.ItemID()));
}
} // namespace

// With rarity and id equal, tier 3 at level 1 still precedes tier 2 at level 9.
int EquipmentComparer::Compare(const Progress::ItemEquipment& a, const Progress::ItemEquipment& b) const {
    if (int r = ByRarityAndId(a, b)) return r;
    if (int r = Descending(static_cast<int>(a.Tier()), static_cast<int>(b.Tier()))) return r;
    return Descending(a.Level(), b.Level());
}

int BoosterComparer::Compare(const Progress::ItemBooster& a, const Progress::ItemBooster& b) const {
    return ByRarityAndId(a, b);
}

} // namespace Tarvok::Emvironments::Base
