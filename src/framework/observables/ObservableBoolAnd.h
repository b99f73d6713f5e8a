#pragma once
// True while every source is true. It binds to its sources on construction, so it
// holds the combination at once; Release unbinds it, after which it no longer changes.
#include "framework/observables/IObservableValueProvider.h"

#include <vector>

namespace Nimbra::Common {

class ObservableBoolAnd : public IObservableValueProvider<bool>, public IRelieasable {
public:
    ObservableBoolAnd(std::string name, std::vector<core::Ref<IObservableValueProvider<bool>>> sources);

    bool Value() const override { return value_; }
    const std::string& Name() const override { return name_; }
    void BindObserver(Observer observer) override;
    void BindObserver(Observer observer, ObservableBinding<bool>& binding) override;
    void RemoveObserver(const Observer& observer) override { _onChanged.Remove(observer); }
    void Release() override;

protected:
    void SetUp() override;
    void OnRemove() override { Release(); }

private:
    void Combine(ObservableValueChanged<bool>&);
    Observer CombineHandler() { return Observer(this, &ObservableBoolAnd::Combine); }

    std::string name_;
    std::vector<core::Ref<IObservableValueProvider<bool>>> _observables;
    ObservableValueChanged<bool> _changeEvent;
    bool value_ = false;
    Events::FEventHandler<ObservableValueChanged<bool>> _onChanged;
};

} // namespace Nimbra::Common
