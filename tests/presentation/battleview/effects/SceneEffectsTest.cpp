// Tilt cameras, the jet-following shifter, water clocks and the scene-sound equaliser.
#include "engine/device/Gyroscope.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/SoundManager.h"
#include "presentation/battleview/camera/CameraParallax.h"
#include "presentation/battleview/camera/CameraShifter.h"
#include "presentation/battleview/camera/TiltSource.h"
#include "presentation/battleview/effects/RiverController.h"
#include "presentation/battleview/effects/SeaWavesEffect.h"
#include "presentation/battleview/effects/SoundLevelEqualizer.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Reports itself available with a fixed attitude and gravity, so the rotation rate is the one
// input a test can vary.
class TurningGyroscope : public engine::Gyroscope {
public:
    core::Vec3 rate{0.0f};
    bool Available() const override { return true; }
    void SetEnabled(bool) override {}
    core::Vec3 RotationRate() const override { return rate; }
    core::Quat Attitude() const override { return core::Quat(1, 0, 0, 0); }
    core::Vec3 Gravity() const override { return {0, -1, 0}; }
};

class SceneEffects : public ::testing::Test {
protected:
    // Advances the scene in fixed steps. Adding 0.5 before the cast rounds to the nearest count,
    // so 2.0 / 0.01 gives 200 frames even if the float quotient lands just below it. The clock and
    // frame number carry on between calls, so scene time never runs backwards within a test.
    void Step(float seconds, float dt = 0.01f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            now += dt;
            engine::SceneManager::Get().RunFrame({dt, now, ++frame});
        }
    }
    double now = 0.0;
    uint64_t frame = 0;
};

TEST_F(SceneEffects, ParallaxSwaysWithTheTiltAndKeepsItsTarget) {
    TurningGyroscope gyro;
    TiltSource::SetGyroscope(&gyro);
    auto camera = engine::SceneObject::Create("Camera");
    camera->SetLocalPosition({0, 5, 0});
    auto& parallax = camera->AddComponent<CameraParallax>();
    Step(0.01f);
    ASSERT_NE(parallax.GyroOffset(), nullptr);
    // The target lies 30 units ahead of the camera's starting place along z, and the check after
    // the tilt relies on it staying there.
    EXPECT_EQ(parallax.Target(), core::Vec3(0, 5, 30));
    gyro.rate = {0.0f, 1.0f, 0.0f};
    // The expected offset is rate times time times 1.7, so 1 * (0.5 / 1.7) * 1.7 comes to 0.5.
    parallax.GyroOffset()->UpdateRotation(0.5f / 1.7f); // tilt offset (0.5, 0)
    EXPECT_NEAR(parallax.GyroOffset()->offset().x, 0.5f, 1e-5f);
    Step(0.01f);
    // An offset of 0.5 moves the camera one unit the other way in x. Measuring the length of the
    // difference puts all three axes under one tolerance.
    EXPECT_NEAR(glm::length(camera->LocalPosition() - core::Vec3(-1, 5, 0)), 0.0f, 1e-4f);
    const core::Vec3 toTarget = glm::normalize(parallax.Target() - camera->Position());
    // The dot product of two unit vectors reaches 1 only when they point the same way, so this
    // shows the camera turned back to its target after moving.
    EXPECT_NEAR(glm::dot(camera->Forward(), toTarget), 1.0f, 1e-5f);
}

TEST_F(SceneEffects, ShifterMirrorsItsCurveForTheLeftSide) {
    auto jet = engine::SceneObject::Create("Jet");
    auto rig = engine::SceneObject::Create("Rig");
    auto& shifter = rig->AddComponent<CameraShifter>();
    // The curve rises 0.4 per unit and starts at 0, so the left side is sampled at the positive
    // distance and the result negated: -3 gives -1.2.
    shifter.ShiftingPower = core::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 4.0f);
    shifter.PlaneTransform = jet.Get();
    EXPECT_FLOAT_EQ(shifter.CalculateOffset(-3.0f), -shifter.ShiftingPower.Evaluate(3.0f));
    jet->SetLocalPosition({-5, 0, 0});
    Step(0.01f);
    // A jet at x = -5 samples the curve at 5, which gives 2, and the sign is put back for -2.
    EXPECT_EQ(rig->LocalPosition(), core::Vec3(-2, 0, 0));
}

TEST_F(SceneEffects, WaterClocksAndWavePacking) {
    auto sea = engine::SceneObject::Create("Sea");
    auto& waves = sea->AddComponent<SeaWavesEffect>();
    auto& river = sea->AddComponent<RiverController>();
    waves._waweSpeed = 0.5f;
    waves._Moda_2 = {90.0f, 0.3f, 4.0f};
    river._Speed = 2.0f;
    // Two seconds at speed 0.5 make a progress of 1, and at speed 2 an effect time of 4.
    Step(2.0f);
    EXPECT_NEAR(waves.Progress(), 1.0f, 1e-4f);
    EXPECT_NEAR(river.EffectTime(), 4.0f, 1e-3f);
    // Packing turns the angle into its cosine and sine, so 90 degrees becomes (0, 1). The second
    // value passes unchanged, and the third is stored as its reciprocal, 1 / 4 = 0.25.
    const core::Vec4 packed = waves._Moda_2.PackedMainData();
    EXPECT_NEAR(packed.x, 0.0f, 1e-5f);
    EXPECT_NEAR(packed.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(packed.z, 0.3f);
    EXPECT_FLOAT_EQ(packed.w, 0.25f);
    // The light is the forward axis turned up by the elevation and round by the azimuth.
    waves._lightElevation = 90.0f;
    // Straight up is the same for every azimuth, so the azimuth needs no setting here.
    EXPECT_NEAR(waves.LightDirection().y, 1.0f, 1e-5f);
}

TEST_F(SceneEffects, EqualizerFollowsTheMasterVolumeUntilReleased) {
    using Nimbra::Common::SoundManager;
    auto equalizer = SoundLevelEqualizer::CreateInstanse();
    EXPECT_EQ(SoundLevelEqualizer::Instance(), equalizer.Get());
    // Set before the sources are handed over, because a source that is not bound takes the volume
    // in force at that call and keeps it.
    SoundManager::masterVolume(0.8f);
    auto bound = core::Make<engine::AudioSource>(core::Weak<engine::AudioSystem>());
    auto once = core::Make<engine::AudioSource>(core::Weak<engine::AudioSystem>());
    equalizer->EqualizeAudioSource(*bound, true);
    equalizer->EqualizeAudioSource(*once, false);
    EXPECT_FLOAT_EQ(once->Volume(), 0.8f);
    {
        // This source is bound and then dies at the end of the block, so the next volume change
        // meets a binding whose source no longer exists.
        auto gone = core::Make<engine::AudioSource>(core::Weak<engine::AudioSystem>());
        equalizer->EqualizeAudioSource(*gone, true);
    }
    SoundManager::masterVolume(0.3f);
    EXPECT_FLOAT_EQ(bound->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(once->Volume(), 0.8f);
    equalizer->Release();
    EXPECT_EQ(SoundLevelEqualizer::Instance(), nullptr);
    // After the release a master change reaches no source, so the bound one stays at 0.3.
    SoundManager::masterVolume(1.0f);
    EXPECT_FLOAT_EQ(bound->Volume(), 0.3f);
}

} // namespace
} // namespace view_test
