#pragma once
// A named observable value ("ov." + name) that only its owner can change, through
// the setter its constructor hands out. An equal value changes nothing; a different
// one is stored and then announced once through the guarded raise.
#include "framework/events/EvensExtention.h"
#include "framework/observables/IObservableValueProvider.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace Nimbra::Common {

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<core::Ref<U>> : std::true_type {};

// Whether a new value is no change: NaN equals NaN; an empty object never equals anything.
template <class T>
bool NoChange(const T& current, const T& next) {
    if constexpr (std::is_floating_point_v<T>) {
        return current == next || (std::isnan(current) && std::isnan(next));
    } else if constexpr (IsRef<T>::value || std::is_pointer_v<T>) {
        return current != nullptr && current == next;
    } else {
        return current == next;
    }
}
} // namespace detail

template <class T>
class ObservableValuePrivate : public IObservableValueProvider<T> {
public:
    using Setter = std::function<void(const T&)>;
    using Observer = typename IObservableValueProvider<T>::Observer;

    ObservableValuePrivate(const std::string& name, Setter& setter)
        : ObservableValuePrivate(name, T{}, setter) {}
    ObservableValuePrivate(const std::string& name, T initial, Setter& setter)
        : value_(std::move(initial))
        , name_("ov." + name)
        , changeEvent_(name_, this) {
        // The setter keeps the value alive: an owner may hold only the setter.
        setter = [self = core::Ref<ObservableValuePrivate>(this)](const T& v) { self->SetValue(v); };
    }

    T Value() const override { return value_; }
    const T& Get() const { return value_; }
    const std::string& Name() const override { return name_; }

    void BindObserver(Observer observer) override {
        onChanged_.Add(observer);
        observer(changeEvent_);
    }
    void BindObserver(Observer observer, ObservableBinding<T>& binding) override {
        BindObserver(observer);
        binding = ObservableBinding<T>(observer, this);
    }
    void RemoveObserver(const Observer& observer) override { onChanged_.Remove(observer); }
    int ObserverCount() const { return onChanged_.Count(); }

private:
    void SetValue(const T& next) {
        if (detail::NoChange(value_, next)) return;
        value_ = next;
        Events::EvensExtention::Execute(onChanged_, changeEvent_);
    }

    T value_;
    std::string name_;
    ObservableValueChanged<T> changeEvent_;
    Events::FEventHandler<ObservableValueChanged<T>> onChanged_;
};

} // namespace Nimbra::Common
