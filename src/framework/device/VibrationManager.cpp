/*
 * Routes vibration requests from static calls to one shared vibrator, which exists between Init
 * and Remove; outside that span the requests are dropped silently. The device vibrator turns a
 * request into one plain run on the engine device and records the matching pattern. A timer, where
 * one is started, ends the running state through the same Stop that callers use. SetDevice has to
 * come before Init, because the vibrator takes its device when it is made.
 */
#include "framework/device/VibrationManager.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "engine/device/Vibrator.h"

namespace Nimbra::Common {
namespace {

struct VibrationState {
    core::Ref<Vibrator> activeVibrator;
    engine::Vibrator* device = nullptr;
};

VibrationState& S() {
    static VibrationState state;
    return state;
}

// The reset also forgets the device, so SetDevice is needed again before the next Init.
const core::ResetHook kReset([] { S() = VibrationState(); });

// Power ranges of the nine pulse patterns: initial pause, then on and off three times.
struct PwmRow {
    int maxPower;
    std::vector<int64_t> timings;
};
// Rows must stay in rising order of maxPower, since the lookup takes the first that fits. Each
// pulse's on and off times add up to 100 ms.
const std::array<PwmRow, 9>& Patterns() {
    static const std::array<PwmRow, 9> rows = {{
        {37, {0, 13, 87, 10, 90, 13, 87}},
        {63, {0, 20, 80, 20, 80, 20, 80}},
        {88, {0, 30, 70, 30, 70, 30, 70}},
        {114, {0, 40, 60, 40, 60, 40, 60}},
        {139, {0, 50, 50, 50, 50, 50, 50}},
        {165, {0, 60, 40, 60, 40, 60, 40}},
        {190, {0, 70, 30, 70, 30, 70, 30}},
        {215, {0, 80, 20, 80, 20, 80, 20}},
        {255, {0, 90, 10, 90, 10, 90, 10}},
    }};
    return rows;
}

} // namespace

// Power 100 passes over the rows for 37, 63 and 88 and gets the one for 114: 40 ms on, 60 ms off.
// The last row reaches 255, the top of uint8_t, so every power finds a row.
const std::vector<int64_t>& VibrationManager::GetPWM_Pattern(uint8_t power) {
    for (const PwmRow& row : Patterns()) {
        if (power <= row.maxPower) return row.timings;
    }
    return Patterns().back().timings;
}

void VibrationManager::SetEnabled(bool vibration) { vibration ? Init() : Remove(); }

void VibrationManager::Init() {
    if (S().activeVibrator) return;
    core::Log::Message("Vibrator.Create");
    S().activeVibrator = core::Make<DeviceVibrator>(S().device);
}

void VibrationManager::Remove() {
    if (!S().activeVibrator) return;
    // Detaches the device first, so a reference held elsewhere can no longer drive it.
    S().activeVibrator->Remove();
    S().activeVibrator = nullptr;
}

void VibrationManager::Vibrate(int64_t lengthMS, uint8_t power, bool overlay,
                               PowerControllFallback powerFallback) {
    if (S().activeVibrator) S().activeVibrator->Vibrate(lengthMS, power, overlay, powerFallback);
}
void VibrationManager::VibratePattern(const std::vector<int64_t>& pattern, int32_t timeMS, bool overlay) {
    if (S().activeVibrator) S().activeVibrator->VibratePattern(pattern, timeMS, overlay);
}
void VibrationManager::Stop() {
    if (S().activeVibrator) S().activeVibrator->Stop();
}
Vibrator* VibrationManager::Active() { return S().activeVibrator.Get(); }
// A vibrator that already exists keeps the device it was made with.
void VibrationManager::SetDevice(engine::Vibrator* device) { S().device = device; }

void DeviceVibrator::Remove() {
    Stop();
    device_ = nullptr;
}

void DeviceVibrator::InitStopTimer(int64_t timeMS) {
    // The timer counts in seconds: 250 ms becomes 0.25.
    stopTimer = Timer::Create(static_cast<float>(timeMS) * 0.001f,
                              core::Weakly(this, [](DeviceVibrator& self) { self.Stop(); }),
                              "AndroidVibrator.StopTimer");
}

void DeviceVibrator::Vibrate(int64_t lengthMS, uint8_t power, bool overlay,
                             PowerControllFallback powerFallback) {
    if (!overlay) Stop();
    // Power 247 still gets a pattern and a stop timer; 248 falls to the plain branch, which starts
    // no timer. With the fallback none, neither branch runs.
    if (powerFallback == PowerControllFallback::pulsWidthModulation && power < 248) {
        lastPattern_ = VibrationManager::GetPWM_Pattern(power);
        running_ = true;
        if (device_) device_->Vibrate(static_cast<int>(lengthMS));
        InitStopTimer(lengthMS);
    } else if (powerFallback == PowerControllFallback::pulsWidthModulation ||
               powerFallback == PowerControllFallback::maxPower) {
        lastPattern_ = {0, lengthMS};
        running_ = true;
        if (device_) device_->Vibrate(static_cast<int>(lengthMS));
    }
}

void DeviceVibrator::VibratePattern(const std::vector<int64_t>& pattern, int32_t timeMS, bool overlay) {
    if (!overlay) Stop();
    lastPattern_ = pattern;
    running_ = true;
    int64_t on = 0;
    // Odd places hold the on times: {0, 20, 80, 20, 80, 20, 80} gives 60 ms. The sum counts only
    // when timeMS is not positive.
    for (size_t i = 1; i < pattern.size(); i += 2)
        on += pattern[i];
    if (device_) device_->Vibrate(static_cast<int>(timeMS > 0 ? timeMS : on));
    if (timeMS > 0) InitStopTimer(timeMS);
}

void DeviceVibrator::Stop() {
    if (stopTimer) {
        // Stop is also the timer's own callback, so the timer may be removed already.
        if (!stopTimer->Removed()) stopTimer->Remove();
        stopTimer = nullptr;
    }
    running_ = false;
}

void MocVibrator::Vibrate(int64_t, uint8_t power, bool, PowerControllFallback) {
    core::Log::Message("MocVibrator.Vibrate {}", static_cast<int>(power));
}
void MocVibrator::VibratePattern(const std::vector<int64_t>&, int32_t, bool) {
    core::Log::Message("MocVibrator.VibratePattern ");
}
void MocVibrator::Stop() { core::Log::Message("MocVibrator.Stop "); }

} // namespace Nimbra::Common
