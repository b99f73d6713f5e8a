#pragma once
// The vibration facade: switched on and off by the settings, it owns one platform
// vibrator and offers vibration for a duration at a power of 0 to 255, with a pulse
// pattern standing in for power where the device cannot set the amplitude.
#include "core/Ref.h"
#include "framework/common/Timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Vibrator;
}

namespace Nimbra::Common {

enum class PowerControllFallback { maxPower = 0, pulsWidthModulation = 1, none = 2 };

class Vibrator : public core::Object {
public:
    // Releases the device; not the object's removal.
    virtual void Remove() = 0;
    virtual void Vibrate(int64_t lengthMS, uint8_t power, bool overlay,
                         PowerControllFallback powerFallback) = 0;
    virtual void VibratePattern(const std::vector<int64_t>& pattern, int32_t timeMS, bool overlay) = 0;
    virtual void Stop() = 0;
    virtual bool hasPowerControll() const = 0;
};

// The platform's vibrator. Without amplitude control it approximates power with the
// pulse patterns up to power 248 and vibrates plainly above; a pattern repeats until a
// stop timer cancels it.
class DeviceVibrator : public Vibrator {
public:
    explicit DeviceVibrator(engine::Vibrator* device)
        : device_(device) {}
    void Remove() override;
    void Vibrate(int64_t lengthMS, uint8_t power, bool overlay, PowerControllFallback powerFallback) override;
    void VibratePattern(const std::vector<int64_t>& pattern, int32_t timeMS, bool overlay) override;
    void Stop() override;
    bool hasPowerControll() const override { return false; }

    // What the device was last asked to play, for tests: a pattern, or one plain run.
    const std::vector<int64_t>& LastPattern() const { return lastPattern_; }
    bool Running() const { return running_; }

private:
    void InitStopTimer(int64_t timeMS);
    engine::Vibrator* device_;
    core::Ref<Timer> stopTimer;
    std::vector<int64_t> lastPattern_;
    bool running_ = false;
};

// A vibrator that only writes what it is asked to the log.
class MocVibrator : public Vibrator {
public:
    void Remove() override {}
    void Vibrate(int64_t lengthMS, uint8_t power, bool overlay, PowerControllFallback powerFallback) override;
    void VibratePattern(const std::vector<int64_t>& pattern, int32_t timeMS, bool overlay) override;
    void Stop() override;
    bool hasPowerControll() const override { return false; }
};

class VibrationManager {
public:
    static void SetEnabled(bool vibration);
    static void Init();
    static void Remove();
    static void Vibrate(int64_t lengthMS, uint8_t power, bool overlay = false,
                        PowerControllFallback powerFallback = PowerControllFallback::pulsWidthModulation);
    static void VibratePattern(const std::vector<int64_t>& pattern, int32_t timeMS, bool overlay = false);
    static void Stop();
    static const std::vector<int64_t>& GetPWM_Pattern(uint8_t power);
    static Vibrator* Active();
    // The device the platform vibrator drives; null vibrates nothing.
    static void SetDevice(engine::Vibrator* device);
};

} // namespace Nimbra::Common
