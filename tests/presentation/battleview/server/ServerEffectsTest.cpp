// Reactions the simulation triggers: emission steps, scaling, toggles and paused particles.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "presentation/battleview/server/ServerControlledEmissonMaterial.h"
#include "presentation/battleview/server/ServerControlledPlayParticles.h"
#include "presentation/battleview/server/ServerControlledScaleObject.h"
#include "presentation/battleview/server/ServerControlledToggleObject.h"

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Effects are started by direct calls or hand-made events and then advanced by Step, with now and
// frame carried over between calls so that a running effect can be sampled partway.
class ServerEffects : public ViewRenderTest {
protected:
    void SetUp() override { UseNullDevice(); }
    void Step(float seconds, float dt = 0.01f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            now += dt;
            engine::SceneManager::Get().RunFrame({dt, now, ++frame});
        }
    }
    // Fills in the id only and leaves the other fields at their defaults. The id is narrowed to
    // uint8_t, so it has to lie between 0 and 255.
    static Tarvok::Battle::Core::ComponentEvent Event(int id) {
        Tarvok::Battle::Core::ComponentEvent e;
        e.Id = static_cast<uint8_t>(id);
        return e;
    }
    double now = 0.0;
    uint64_t frame = 0;
};

TEST_F(ServerEffects, EmissionCyclesItsStepsAndFallsBackOnTheWrap) {
    auto hull = Shape("Hull", engine::CubeData(1.0f), Unlit({1, 1, 1, 1}), {0, 0, 0}, 0);
    auto& glow = hull->AddComponent<ServerControlledEmissonMaterial>();
    // The two colours are the ends of the range that the steps divide into fifths. Red runs from 0
    // to 1, so its expected value at step 3 is 3 / 5 = 0.6.
    glow._emissionLimit = {core::Vec4(0.0f), core::Vec4(1.0f, 0.5f, 0.0f, 1.0f)};
    Step(0.01f);
    ASSERT_NE(glow.TargetMaterial(), nullptr);
    const std::vector<int> expected = {1, 2, 3, 4, 5, 0};
    for (int step : expected) {
        glow.SimpleAction();
        EXPECT_EQ(glow.CurrentStep(), step);
        EXPECT_TRUE(glow.TargetMaterial()->IsKeywordEnabled("EMISSION_MULTIPLY_ON"));
        // The wrap to step 0 leaves the loop before any frame runs, so the code below can catch
        // the multiplier halfway through its fall.
        if (step == 0) break;
        // The flare takes about one second; the extra 0.05 s makes sure it has ended in spite of
        // rounding in the summed frame times.
        Step(1.05f);
        EXPECT_FALSE(glow.Active());
        EXPECT_NEAR(glow.TargetMaterial()->GetFloat("_EmissionMultiplier"), 1.0f, 0.02f);
        EXPECT_NEAR(glow.TargetMaterial()->GetColor("_EmissionConstant").x, step / 5.0f, 0.02f);
    }
    // The sixth play lets the multiplier fall from 1 to 0 over the flare time.
    Step(0.5f);
    EXPECT_NEAR(glow.TargetMaterial()->GetFloat("_EmissionMultiplier"), 0.5f, 0.03f);
    Step(0.55f);
    EXPECT_FALSE(glow.Active());
    EXPECT_NEAR(glow.TargetMaterial()->GetFloat("_EmissionMultiplier"), 0.0f, 0.02f);
}

TEST_F(ServerEffects, EmissionWithoutFlareTimeJumpsToTheStep) {
    auto hull = Shape("Hull", engine::CubeData(1.0f), Unlit({1, 1, 1, 1}), {0, 0, 0}, 0);
    auto& glow = hull->AddComponent<ServerControlledEmissonMaterial>();
    glow._emissionLimit = {core::Vec4(0.0f), core::Vec4(1.0f)};
    // With no flare time there is nothing to interpolate over: a single frame must reach step 1,
    // which is 1 / 5 = 0.2, and end the effect.
    glow._flareTimer = 0.0f;
    Step(0.01f);
    glow.SimpleAction();
    Step(0.01f);
    const core::Vec4 color = glow.TargetMaterial()->GetColor("_EmissionConstant");
    EXPECT_FLOAT_EQ(color.x, 0.2f);
    EXPECT_FALSE(glow.Active());
}

TEST_F(ServerEffects, ScalingOnceOutAndBackOrPingPong) {
    auto part = engine::SceneObject::Create("Part");
    auto& scale = part->AddComponent<ServerControlledScaleObject>();
    scale._edgeScaleValues = {core::Vec3(1.0f), core::Vec3(2.0f)};
    Step(0.01f);
    scale.SimpleAction();
    Step(0.5f);
    scale.SimpleAction(); // ignored while it runs
    // 1.1 s have now passed since the first action. Had the second call restarted the scaling,
    // only 0.6 s would have run and the effect would still be active.
    Step(0.6f);
    EXPECT_FALSE(scale.Active());
    EXPECT_NEAR(part->LocalScale().x, 2.0f, 0.02f);
    scale.SimpleAction(); // back down
    Step(1.1f);
    EXPECT_NEAR(part->LocalScale().x, 1.0f, 0.02f);

    // In this mode one action goes out and back in the same second: scale 2 at 0.5 s and 1 again
    // at the end, where the earlier mode needed two actions.
    scale._mode = EScaleMode::PingPongScale;
    scale.SimpleAction();
    Step(0.5f);
    // The tolerance is doubled because the scale now covers its range in half the time, moving
    // about 0.02 per 0.01 s frame instead of 0.01.
    EXPECT_NEAR(part->LocalScale().x, 2.0f, 0.04f);
    Step(0.55f);
    EXPECT_NEAR(part->LocalScale().x, 1.0f, 0.04f);
}

TEST_F(ServerEffects, ToggleSwapsOnPlaysAndObeysStartAndStop) {
    auto lit = engine::SceneObject::Create("Lit");
    auto dark = engine::SceneObject::Create("Dark");
    // One target starts on and the other off, so a swap can be told apart from switching both the
    // same way.
    dark->SetActive(false);
    auto holder = engine::SceneObject::Create("Holder");
    auto& toggle = holder->AddComponent<ServerControlledToggleObject>();
    toggle._targets = {lit.Get(), dark.Get()};
    Step(0.01f);
    toggle.SimpleAction();
    EXPECT_FALSE(lit->ActiveSelf());
    EXPECT_TRUE(dark->ActiveSelf());
    // Unlike SimpleAction, which inverts each target, these events set both to one state whatever
    // it was before: 12 turns them on and 11 turns them off.
    toggle.ProcessEvent(Event(12));
    EXPECT_TRUE(lit->ActiveSelf() && dark->ActiveSelf());
    toggle.ProcessEvent(Event(11));
    EXPECT_FALSE(lit->ActiveSelf() || dark->ActiveSelf());
}

TEST_F(ServerEffects, PauseFreezesParticles) {
    auto burner = engine::SceneObject::Create("Burner");
    auto& particles = burner->AddComponent<engine::ParticleSystem>();
    // The view is given no reference to the particle system; it works with the one on its own
    // object.
    auto& view = burner->AddComponent<ServerControlledPlayParticles>();
    Step(0.01f);
    view.SimpleAction();
    EXPECT_TRUE(particles.IsPlaying());
    view.PauseResumeAction(true);
    // Pausing sets the simulation speed to 0, and resuming brings it back to 1.
    EXPECT_FLOAT_EQ(particles.simulationSpeed, 0.0f);
    view.PauseResumeAction(false);
    EXPECT_FLOAT_EQ(particles.simulationSpeed, 1.0f);
}

} // namespace
} // namespace view_test
