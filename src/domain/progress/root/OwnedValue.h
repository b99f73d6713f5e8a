#pragma once
// An observable value together with its setter, for the owner that alone may
// change it: everyone else reads and binds through Observable().
#include "core/Ref.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <string>

namespace Tarvok::Progress {

template <class T>
class OwnedValue {
public:
    using Observable = Nimbra::Common::ObservableValuePrivate<T>;

    explicit OwnedValue(const std::string& name, T initial = T{})
        : value_(core::Make<Observable>(name, std::move(initial), set_)) {}

    T Value() const { return value_->Value(); }
    void Set(const T& next) { set_(next); }
    Observable& Get() const { return *value_; }
    core::Ref<Observable> Shared() const { return value_; }

private:
    typename Observable::Setter set_;
    core::Ref<Observable> value_;
};

} // namespace Tarvok::Progress
