#pragma once
// A named stack of factors behind one observable float. The multiplicative kind
// gives the product of its factors, the additive kind one plus their sum; the initial
// value holds only until the first change of the stack.
#include "core/Ref.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvok::Battle::Core {

class MultiplerModificator {
public:
    using Setter = Nimbra::Common::ObservableValuePrivate<float>::Setter;

    MultiplerModificator(const std::string& name, float initValue, Setter& change);
    virtual ~MultiplerModificator() = default;

    virtual void Add(const std::string& name, float value) = 0;
    void Remove(const std::string& name);
    virtual void RecalculateValue() = 0;

    Nimbra::Common::ObservableValuePrivate<float>& Value() { return *value_; }
    float Current() const { return value_->Get(); }

protected:
    Setter _setValueMethod;
    core::Ref<Nimbra::Common::ObservableValuePrivate<float>> value_;
    std::vector<std::pair<std::string, float>> _appliedMods;
};

class MultyplerModificatorM : public MultiplerModificator {
public:
    using MultiplerModificator::MultiplerModificator;
    void Add(const std::string& name, float value) override;
    void RecalculateValue() override;
};

class MultyplerModificatorA : public MultiplerModificator {
public:
    using MultiplerModificator::MultiplerModificator;
    void Add(const std::string& name, float value) override;
    void RecalculateValue() override;
};

} // namespace Tarvok::Battle::Core
