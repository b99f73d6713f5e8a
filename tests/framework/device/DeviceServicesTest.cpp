/*
 * Checks vibration and gyroscope handling without real hardware or real waiting. Vibration is a
 * static service, so its test installs a hand-moved clock, switches the service on, and steps the
 * stop timer with Timer::Update after each advance. The gyroscope controller instead reads a fake
 * sensor and is given its frame times directly.
 */
#include "engine/TimeClock.h"
#include "engine/device/Gyroscope.h"
#include "framework/common/Clocks.h"
#include "framework/device/GyroOffsetController.h"
#include "framework/device/VibrationManager.h"

#include <gtest/gtest.h>

using namespace Nimbra::Common;

namespace {

TEST(Vibration, PatternsByPowerAndStopTimer) {
    // The neighbours 37 and 38, and 215 and 216, sit on both sides of a step in the pulse length.
    // Index 1 is read because element 0 is the leading pause.
    struct {
        int power;
        int64_t firstPulse;
    } cases[] = {{37, 13}, {38, 20}, {100, 40}, {215, 80}, {216, 90}, {255, 90}};
    for (auto c : cases)
        EXPECT_EQ(VibrationManager::GetPWM_Pattern(static_cast<uint8_t>(c.power))[1], c.firstPulse);

    engine::ManualClock clock;
    Clocks::Use(&clock);
    VibrationManager::SetEnabled(true);
    Vibrator* first = VibrationManager::Active();
    VibrationManager::SetEnabled(true);
    EXPECT_EQ(VibrationManager::Active(), first) << "one vibrator";
    // At power 100 each period is a 40 ms pulse and a 60 ms pause. The stop comes from a timer,
    // which acts when Timer::Update is called: at 400 ms the device still runs, at 600 ms it has
    // been cancelled.
    VibrationManager::Vibrate(500, 100);
    auto* device = static_cast<DeviceVibrator*>(VibrationManager::Active());
    EXPECT_EQ(device->LastPattern(), (std::vector<int64_t>{0, 40, 60, 40, 60, 40, 60}));
    EXPECT_TRUE(device->Running());
    clock.Advance(0.4);
    Timer::Update();
    EXPECT_TRUE(device->Running());
    clock.Advance(0.2);
    Timer::Update();
    EXPECT_FALSE(device->Running()) << "cancelled after 500 ms";
    VibrationManager::Vibrate(500, 250);
    EXPECT_EQ(device->LastPattern(), (std::vector<int64_t>{0, 500})) << "plain from 248 up";
    EXPECT_EQ(Timer::ActiveCount(), 0);
    VibrationManager::SetEnabled(false);
    EXPECT_EQ(VibrationManager::Active(), nullptr);
}

// The rate is the one input a test changes; attitude and gravity stay fixed, so a change in the
// offset comes from rotation or from passing time.
struct FakeGyro : engine::Gyroscope {
    core::Vec3 rate{0, 0, 0};
    bool Available() const override { return true; }
    void SetEnabled(bool) override {}
    core::Vec3 RotationRate() const override { return rate; }
    core::Quat Attitude() const override { return {1, 0, 0, 0}; }
    core::Vec3 Gravity() const override { return {0, -1, 0}; }
};

TEST(Gyro, TiltThenDriftBackAfterFourStillSeconds) {
    FakeGyro gyro;
    auto controller = GyroOffsetController::Init(&gyro);
    gyro.rate = {0, 1, 0};
    controller->UpdateRotation(0.1f);
    EXPECT_NEAR(controller->offset().x, 0.17f, 1e-6);
    gyro.rate = {};
    // 39 frames of 0.1 s make 3.9 s of rest, just short of the limit. Twenty more bring it to 5.9
    // s, so the drift back has surely begun.
    for (int i = 0; i < 39; ++i)
        controller->UpdateRotation(0.1f);
    EXPECT_NEAR(controller->offset().x, 0.17f, 1e-6) << "holds for 4 s";
    for (int i = 0; i < 20; ++i)
        controller->UpdateRotation(0.1f);
    EXPECT_LT(controller->offset().x, 0.17f);
    // A second Init takes over the shared instance even though the first controller is still held.
    auto second = GyroOffsetController::Init(&gyro);
    EXPECT_EQ(GyroOffsetController::instasne(), second.Get());
}

} // namespace
