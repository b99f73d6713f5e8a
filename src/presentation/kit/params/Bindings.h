#pragma once
// Observing a value for as long as an element lives: the observer runs at once and
// on every change, skips once the element is removed, and is unbound when the
// element's resources are released.
#include "framework/events/Delegate.h"
#include "framework/observables/IObservableValueProvider.h"
#include "ui/elements/Element.h"

#include <memory>
#include <utility>

namespace Tarvok::GUI {

template <class T, class F>
void BindWhileAlive(Nimbra::UI::Element& owner, Nimbra::Common::IObservableValueProvider<T>& source,
                    F onValue) {
    using Changed = Nimbra::Common::ObservableValueChanged<T>;
    auto binding = std::make_shared<Nimbra::Common::ObservableBinding<T>>();
    core::Weak<Nimbra::UI::Element> weak(&owner);
    typename Nimbra::Common::IObservableValueProvider<T>::Observer observer(
        static_cast<const void*>(&owner), [weak, onValue = std::move(onValue)](Changed& e) mutable {
            Nimbra::UI::Element* self = weak.Get();
            if (!self || self->IsRemoved()) return;
            onValue(e.Value());
        });
    owner.RegisterUsing([binding] { binding->Release(); });
    source.BindObserver(std::move(observer), *binding);
}

} // namespace Tarvok::GUI
