/*
 * Connects a callback to one observable count and replaces the source on each further call. The
 * binding lives in a shared State, which the owner's release hook also holds, so it can be
 * released even after this object is gone.
 */
#include "presentation/home/storage/CountBinding.h"

namespace Tarvok::Emvironments::Base {

void CountBinding::Follow(Nimbra::UI::Element& owner, Nimbra::Common::IObservableValueProvider<int>& source,
                          std::function<void(int)> onCount) {
    if (!state_) state_ = std::make_shared<State>();
    state_->Release();
    core::Weak<Nimbra::UI::Element> weak(&owner);
    // The state's address tells this observer apart from the owner's others.
    Nimbra::Common::IObservableValueProvider<int>::Observer observer(
        static_cast<const void*>(state_.get()),
        [weak, onCount = std::move(onCount)](Nimbra::Common::ObservableValueChanged<int>& e) {
            Nimbra::UI::Element* self = weak.Get();
            if (!self || self->IsRemoved()) return;
            onCount(e.Value());
        });
    // One hook is enough because every Follow reuses the same State. It is tied to the first
    // owner, so later calls must pass that owner again.
    if (!registered_) {
        registered_ = true;
        owner.RegisterUsing([state = state_] { state->Release(); });
    }
    source.BindObserver(std::move(observer), state_->binding);
}

void CountBinding::Release() {
    if (state_) state_->Release();
}

} // namespace Tarvok::Emvironments::Base
