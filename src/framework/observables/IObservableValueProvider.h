#pragma once
// The read side of an observable value: its value, its name, and observers that are
// called at once on binding and again on each change.
#include "core/Ref.h"
#include "framework/observables/ObservableValueChanged.h"

#include <string>

namespace Nimbra::Common {

template <class T>
class ObservableBinding;

template <class T>
class IObservableValueProvider : public core::Object {
public:
    using Observer = typename Events::FEventHandler<ObservableValueChanged<T>>::Handler;

    virtual T Value() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void BindObserver(Observer observer) = 0;
    virtual void BindObserver(Observer observer, ObservableBinding<T>& binding) = 0;
    virtual void RemoveObserver(const Observer& observer) = 0;
    operator T() const { return Value(); }
};

// The handle of one subscription. A copyable value that may outlive its source: it
// holds the source weakly, and releasing it twice or after the source is gone is harmless.
template <class T>
class ObservableBinding {
public:
    ObservableBinding() = default;
    ObservableBinding(typename IObservableValueProvider<T>::Observer observer,
                      IObservableValueProvider<T>* source)
        : observer_(std::move(observer))
        , source_(source) {}
    void Release() {
        if (IObservableValueProvider<T>* source = source_.Get()) source->RemoveObserver(observer_);
    }
    bool IsSet() const { return static_cast<bool>(source_); }

private:
    typename IObservableValueProvider<T>::Observer observer_;
    core::Weak<IObservableValueProvider<T>> source_;
};

class IRelieasable {
public:
    virtual ~IRelieasable() = default;
    virtual void Release() = 0;
};

} // namespace Nimbra::Common
