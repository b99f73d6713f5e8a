/*
 * Folds bool sources into one value: a source's event re-reads them in order up to the first
 * false, and observers are told only when the result flips.
 */
#include "framework/observables/ObservableBoolAnd.h"

#include "framework/events/EvensExtention.h"

namespace Nimbra::Common {

ObservableBoolAnd::ObservableBoolAnd(std::string name,
                                     std::vector<core::Ref<IObservableValueProvider<bool>>> sources)
    : name_(std::move(name))
    , _observables(std::move(sources))
    , _changeEvent(name_, this) {}

// Binding calls the handler at once, which is a call on this object: not for the constructor.
void ObservableBoolAnd::SetUp() {
    // With no sources Combine is not called here, so the value stays false.
    for (auto& source : _observables)
        source->BindObserver(CombineHandler());
}

void ObservableBoolAnd::Combine(ObservableValueChanged<bool>&) {
    bool combined = true;
    for (auto& source : _observables) {
        if (!source->Value()) {
            combined = false;
            break;
        }
    }
    if (combined == value_) return;
    // Stored before the raise, because _changeEvent reads Value() from this object when an
    // observer asks.
    value_ = combined;
    Events::EvensExtention::Execute(_onChanged, _changeEvent);
}

void ObservableBoolAnd::BindObserver(Observer observer) {
    _onChanged.Add(observer);
    observer(_changeEvent);
}

void ObservableBoolAnd::BindObserver(Observer observer, ObservableBinding<bool>& binding) {
    BindObserver(observer);
    binding = ObservableBinding<bool>(observer, this);
}

void ObservableBoolAnd::Release() {
    // Removal relies on a freshly made handler comparing equal to the one bound in SetUp; value_
    // keeps its last result.
    for (auto& source : _observables)
        source->RemoveObserver(CombineHandler());
}

} // namespace Nimbra::Common
