/*
 * Walks the perks by holding one item's enumerator at a time and going on to the next filled slot
 * when that one runs out.
 */
#include "domain/progress/fitting/FittingActivePerkEumerator.h"

#include "domain/progress/fitting/Fitting.h"

namespace Tarvok::Progress {

FittingActivePerkEumerator::FittingActivePerkEumerator(const Fitting& fitting)
    : _fitting(&fitting) {
    GetNextSlot();
}

void FittingActivePerkEumerator::GetNextSlot() {
    _itemEnumerator.reset();
    while (++_slotIndex <= kLastSlot) {
        const IPerkSource* source = nullptr;
        // Index 0 to 4 is equipment slot id 1 to 5; 5 and 6 are booster slots 1 and 2.
        if (_slotIndex < Fitting::kSlots) {
            source = _fitting->GetSlot(static_cast<FittingSlotID>(_slotIndex + 1)).Item();
        } else {
            source = _fitting->GetBoosterSlot(_slotIndex - Fitting::kSlots + 1).Item();
        }
        if (source) {
            _itemEnumerator = source->ActivePerks();
            return;
        }
    }
    _slotIndex = -1;
}

bool FittingActivePerkEumerator::MoveNext() {
    while (_slotIndex >= 0) {
        if (_itemEnumerator->MoveNext()) return true;
        GetNextSlot();
    }
    return false;
}

FittingActivePerkEumerator::iterator::iterator(const FittingActivePerkEumerator* walk) {
    if (!walk) return;
    walk_ = *walk;
    // Standing on the first perk at once, a walk without perks equals end().
    if (!walk_->MoveNext()) walk_.reset();
}

} // namespace Tarvok::Progress
