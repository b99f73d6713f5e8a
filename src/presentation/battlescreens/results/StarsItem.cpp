/*
 * Shows a star icon with a count taken from an observable or from a fixed number, and can run a
 * timed count between two values. Both sources and the timed count go through ShowCount, which
 * keeps _currentValue in step with the label. StartAccrual only arms the count; Update moves it on
 * each frame and ends it.
 */
#include "presentation/battlescreens/results/StarsItem.h"

#include "presentation/kit/params/Bindings.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;

StarsItem::StarsItem(Nimbra::Common::IObservableValueProvider<int>& countData, float scale)
    : Chain(Progress::ItemRarity::Common, scale)
    , _countData(&countData) {}

StarsItem::StarsItem(int count, float scale)
    : Chain(Progress::ItemRarity::Common, scale)
    , _fixedCount(count) {}

void StarsItem::SetUp() {
    Chain::SetUp();
    SetIcon(UI::Atlas::Get("items")["star"]);
    Width(275.0f * SlotScale()).Height(275.0f * SlotScale());
    SetName("StarsItem");
    // An observable that is already gone here leaves the fixed count, which is 0 for that
    // constructor.
    if (auto* data = _countData.Get())
        Tarvok::GUI::BindWhileAlive(*this, *data, [this](int count) { ShowCount(count); });
    else
        ShowCount(_fixedCount);
}

void StarsItem::ShowCount(int count) {
    _currentValue = count;
    CreateCountLabel(count);
}

void StarsItem::StartAccrual(float duration, int startValue, int endValue) {
    _duration = duration;
    _startValue = startValue;
    _endValue = endValue;
    _currentValue = startValue;
    _time = 0.0f;
    _accrualProcess = true;
}

void StarsItem::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (!_accrualProcess) return;
    _time += deltaSeconds;
    // Ending before the division means a duration of 0 is never divided by, and the last number
    // shown is exactly _endValue.
    if (_time >= _duration) {
        _accrualProcess = false;
        ShowCount(_endValue);
        return;
    }
    // The cast drops the fraction: from 10 to 20 over 2 seconds, 0.5 seconds gives 12.5 and shows
    // 12.
    const int value = static_cast<int>(_time / _duration * static_cast<float>(_endValue - _startValue) +
                                       static_cast<float>(_startValue));
    if (value != _currentValue) ShowCount(value);
}

} // namespace Tarvok::Emvironments::Battle
