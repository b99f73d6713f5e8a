#pragma once
// Whether any fitted item can be upgraded now, as an observable value. The profile
// raises nothing for it, so its owner asks for a fresh look from time to time;
// only a changed answer reaches the observers.
#include "progress/root/OwnedValue.h"

namespace Tarvok::Progress {
class GameProgress;
}

namespace Tarvok::Emvironments::Base {

class FittingUpgradeWatch {
public:
    // Seconds between two looks while the owner is updated.
    static constexpr float kPeriodSeconds = 0.5f;

    Nimbra::Common::IObservableValueProvider<bool>& AnyUpgradeAvailable() const { return value_.Get(); }
    void Refresh(const Progress::GameProgress& progress);
    // Refreshes once the period has passed since the last look.
    void Tick(float deltaSeconds, const Progress::GameProgress& progress);

private:
    Progress::OwnedValue<bool> value_{"AnyUpgradeAvailable", false};
    float sinceLook_ = kPeriodSeconds;
};

} // namespace Tarvok::Emvironments::Base
