#pragma once
// An observable value whose source is made on first use; every operation passes to
// the source, so a binding made through it refers to the source itself.
#include "framework/observables/IObservableValueProvider.h"

#include <functional>
#include <stdexcept>

namespace Nimbra::Common {

template <class T>
class LazyObservableValue : public IObservableValueProvider<T> {
public:
    using Factory = std::function<core::Ref<IObservableValueProvider<T>>()>;
    using Observer = typename IObservableValueProvider<T>::Observer;

    explicit LazyObservableValue(Factory factory)
        : _factory(std::move(factory)) {
        if (!_factory) throw std::invalid_argument("factory");
    }

    T Value() const override { return Source().Value(); }
    const std::string& Name() const override { return Source().Name(); }
    void BindObserver(Observer observer) override { Source().BindObserver(std::move(observer)); }
    void BindObserver(Observer observer, ObservableBinding<T>& binding) override {
        Source().BindObserver(std::move(observer), binding);
    }
    void RemoveObserver(const Observer& observer) override { Source().RemoveObserver(observer); }

private:
    // A factory that yields nothing is asked again on every use.
    IObservableValueProvider<T>& Source() const {
        if (!_data) _data = _factory();
        return *_data;
    }
    Factory _factory;
    mutable core::Ref<IObservableValueProvider<T>> _data;
};

} // namespace Nimbra::Common
