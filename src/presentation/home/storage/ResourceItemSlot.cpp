/*
 * Binds the tile's count label to the resource's count, so a change of the stack calls
 * CreateCountLabel while the tile lives.
 */
#include "presentation/home/storage/ResourceItemSlot.h"

#include "core/Deferred.h"
#include "presentation/kit/params/Bindings.h"

namespace Tarvok::Emvironments::Base {

void ResourceItemSlot::SetUp() {
    Chain::SetUp();
    GUI::BindWhileAlive<int>(
        *this, resource_->CountObservable(),
        core::Weakly(this, [](ResourceItemSlot& self, int count) { self.CreateCountLabel(count); }));
}

} // namespace Tarvok::Emvironments::Base
