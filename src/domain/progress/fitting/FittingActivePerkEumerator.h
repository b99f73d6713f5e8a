#pragma once
// The walk over the battle perks of everything fitted: main weapon, secondary weapon,
// armour, the two drone bays and the two boosters, each item's perks up to its first
// one locked at its tier. A value: copies walk on their own.
#include "domain/progress/items/PerkCondition.h"

#include <optional>

namespace Tarvok::Progress {

class Fitting;

class FittingActivePerkEumerator {
public:
    explicit FittingActivePerkEumerator(const Fitting& fitting);

    FittingActivePerkEumerator GetEnumerator() const { return *this; }
    // False once every slot is walked.
    bool MoveNext();
    const PerkPrefab& Current() const { return _itemEnumerator->Current(); }

    class iterator;
    iterator begin() const;
    iterator end() const;

private:
    static constexpr int kLastSlot = 6;
    // Moves to the next slot that holds something, or past the last one.
    void GetNextSlot();

    const Fitting* _fitting;
    // The slot being walked, in the order above; -1 once done.
    int _slotIndex = -1;
    std::optional<ItemActivePerkEnumerator> _itemEnumerator;
};

class FittingActivePerkEumerator::iterator {
public:
    explicit iterator(const FittingActivePerkEumerator* walk);
    const PerkPrefab& operator*() const { return walk_->Current(); }
    iterator& operator++() {
        if (!walk_->MoveNext()) walk_.reset();
        return *this;
    }
    bool operator!=(const iterator& other) const { return walk_.has_value() != other.walk_.has_value(); }

private:
    std::optional<FittingActivePerkEumerator> walk_;
};

inline FittingActivePerkEumerator::iterator FittingActivePerkEumerator::begin() const {
    return iterator(this);
}
inline FittingActivePerkEumerator::iterator FittingActivePerkEumerator::end() const {
    return iterator(nullptr);
}

} // namespace Tarvok::Progress
