#pragma once
// The fuel tank: 5 units, one restored every 900 s of the clock after the restore
// second has passed, free spending during an unlimited period, and the local
// notifications for a full tank or the end of the unlimited period.
#include "domain/progress/root/OwnedValue.h"

#include <cstdint>
#include <functional>

namespace Nimbra::DataProcess {
class JSON_Writer;
}
namespace core {
class Json;
}

namespace Tarvok::Progress {

class IPlayerProgress;
class NotificationRequest;

enum class RefuelType { AdsReward = 0, Coins = 1 };

class FuerState {
public:
    static constexpr int kMaxUnits = 5;
    static constexpr int kRestoreDelaySeconds = 900;

    explicit FuerState(IPlayerProgress& progress);

    OwnedValue<int> Count{"fuelCount", 0};
    OwnedValue<int> Max{"fuelMax", kMaxUnits};
    OwnedValue<int> RestoreTime{"fuelRestore", 0};
    OwnedValue<int> RestoreDelay{"fuelRestoreDelay", kRestoreDelaySeconds};
    OwnedValue<bool> IsUnlimited{"fuelunlimited", false};
    int32_t UnlimitedEndTime() const { return unlimitedEndTime_; }

    // True when the mission may start: fuel spent, or an unlimited period running.
    bool TrySpendFuel(int count);
    void AddFuel(int amount, RefuelType refuelType);
    // Starts or extends the unlimited period and fills the tank.
    void AddUnlimTime(int seconds);

    // What the statistics hear: a start without fuel, a refuel, an unlimited period.
    std::function<void()> OnNoEnergy;
    std::function<void(int amount, RefuelType type)> OnRefuel;
    std::function<void(bool extended)> OnUnlimited;

    // Once a clock second: the unlimited period, then restoring.
    void Tick(int32_t now);
    void Parse(const core::Json& map, int32_t now);
    void WriteData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;
    void PushRequest(NotificationRequest& request, int32_t now) const;

private:
    void CheckUnlim(int32_t now);
    void CheckRestore(int32_t now);

    IPlayerProgress& progress_;
    int32_t unlimitedEndTime_ = 0;
};

} // namespace Tarvok::Progress
