#pragma once
// The change event of an observable value. It carries no copy: Value() reads the
// provider's value at the time of reading.
#include "framework/events/FEvent.h"

namespace Nimbra::Common {

template <class T>
class IObservableValueProvider;

template <class T>
class ObservableValueChanged : public Events::FEvent {
public:
    ObservableValueChanged(std::string name, IObservableValueProvider<T>* observable)
        : FEvent(std::move(name))
        , Observable(observable) {}
    T Value() const { return Observable->Value(); }
    IObservableValueProvider<T>* Observable;
};

} // namespace Nimbra::Common
