/*
 * Adapts an action on a booster to the base tile's tap action, supplying the tile's own booster at
 * each tap.
 */
#include "presentation/home/storage/BoosterItemSlot.h"

#include "core/Deferred.h"

namespace Tarvok::Emvironments::Base {

void BoosterItemSlot::SetTapAction(std::function<void(Progress::ItemBooster&)> action) {
    StorageItemSlot::SetTapAction(core::Weakly(this, [action = std::move(action)](BoosterItemSlot& self) {
        // An empty action leaves the tap without effect.
        if (action) action(*self.booster_);
    }));
}

} // namespace Tarvok::Emvironments::Base
