#pragma once
// A star slot with its count: it follows an observable star count, or shows a fixed
// one, and can count from one value to another over a time.
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/slots/ItemSlot.h"

namespace Tarvok::Emvironments::Battle {

class StarsItem : public Nimbra::UI::Chain<StarsItem, Common::ItemSlot> {
public:
    StarsItem(Nimbra::Common::IObservableValueProvider<int>& countData, float scale);
    StarsItem(int count, float scale);

    void StartAccrual(float duration, int startValue, int endValue);
    void Update(float deltaSeconds) override;

    bool Counting() const { return _accrualProcess; }
    int CurrentValue() const { return _currentValue; }

protected:
    void SetUp() override;

private:
    void ShowCount(int count);

    core::Weak<Nimbra::Common::IObservableValueProvider<int>> _countData;
    int _fixedCount = 0;
    bool _accrualProcess = false;
    float _duration = 0.0f;
    float _time = 0.0f;
    int _startValue = 0, _endValue = 0, _currentValue = 0;
};

} // namespace Tarvok::Emvironments::Battle
