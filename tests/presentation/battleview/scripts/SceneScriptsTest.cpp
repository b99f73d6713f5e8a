// Small scene scripts stepped through real frames: the hit flash, the shock wave,
// the curve mover, the lagging rotation and the end-state switch.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneManager.h"
#include "presentation/battleview/scripts/BehaviuorDestroyOwner.h"
#include "presentation/battleview/scripts/HitHighlighter.h"
#include "presentation/battleview/scripts/InertialRatorion.h"
#include "presentation/battleview/scripts/ObjectClassIDAttribute.h"
#include "presentation/battleview/scripts/ScaledShockWave.h"
#include "presentation/battleview/scripts/SimpleMoveForward.h"

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Carries the clock from one Step to the next, so scripts see time run on without a jump. No
// pixels are read, so the null device is enough.
class SceneScripts : public ViewRenderTest {
protected:
    void SetUp() override { UseNullDevice(); }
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

TEST_F(SceneScripts, HitFlashRestartsAtFullHeatAndFadesInAQuarterSecond) {
    auto hull = Shape("Hull", engine::CubeData(1.0f), Unlit({1, 1, 1, 1}), {0, 0, 0}, 0);
    auto& flash = hull->AddComponent<HitHighlighter>();
    flash.TargetRenderer = hull->GetComponent<engine::MeshRenderer>();
    // The script has its target material after this first frame, and the checks below depend on
    // that.
    Step(0.01f);
    ASSERT_NE(flash.TargetMaterial(), nullptr);
    EXPECT_EQ(flash.TargetMaterial()->GetColor("_EmissionColor"), core::Vec4(0, 0, 0, 1));
    flash.HitAction();
    // No frame runs between the hit and this check, so HitAction itself must write the hot colour.
    EXPECT_EQ(flash.TargetMaterial()->GetColor("_EmissionColor"), core::Vec4(0.7f, 0.4f, 0.0f, 1.0f));
    Step(0.08f);
    EXPECT_LT(flash.Heat, 1.0f);
    flash.HitAction();
    EXPECT_FLOAT_EQ(flash.Heat, 1.0f);
    // Shows that the second hit restarted the fade: 0.2 s after it some heat is left, although
    // 0.28 s have passed since the first hit, longer than the whole quarter second.
    Step(0.2f);
    EXPECT_GT(flash.Heat, 0.0f);
    Step(0.05f);
    EXPECT_FLOAT_EQ(flash.Heat, 0.0f);
    EXPECT_EQ(flash.TargetMaterial()->GetColor("_EmissionColor"), core::Vec4(0.0f));
}

TEST_F(SceneScripts, ShockWaveGrowsToItsRadiusThenLeaves) {
    auto wave = engine::SceneObject::Create("Wave");
    auto& shock = wave->AddComponent<ScaledShockWave>();
    shock.ResetEffect();
    shock.SetAOERadius(3.0f, 0.5f);
    // Five frames of 0.05 s make 0.25 s, half of the 0.5 s duration, so the scale is half the
    // radius: 1.5 of 3.
    Step(0.25f, 0.05f);
    EXPECT_NEAR(wave->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(wave->LocalScale().z, 1.5f, 1e-4f);
    Step(0.2f, 0.05f);
    // At 0.45 s the wave is still there; the one frame that follows completes the 0.5 s and
    // switches it off.
    EXPECT_TRUE(wave->ActiveSelf());
    Step(0.05f, 0.05f);
    EXPECT_FALSE(wave->ActiveSelf());
}

TEST_F(SceneScripts, CurveMoverStartsWhereItStoodAndMovesForward) {
    auto shell = engine::SceneObject::Create("Shell");
    shell->SetLocalPosition({5, 0, 0});
    shell->SetLocalEulerAngles({0, 90, 0}); // forward is +x
    auto& mover = shell->AddComponent<SimpleMoveForward>();
    mover.ForwardCurve = core::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
    Step(0.01f);
    // The curve's value is an offset from the starting point, not a speed. At 0.01 s it is 0.1,
    // giving x = 5 + 0.1; at 0.5 s it is 5, giving x = 10.
    EXPECT_NEAR(shell->LocalPosition().x, 5.1f, 1e-3f);
    Step(0.49f);
    EXPECT_NEAR(shell->LocalPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(shell->LocalPosition().z, 0.0f, 1e-3f);
}

TEST_F(SceneScripts, InertialRotationLagsBehindItsOwner) {
    auto carrier = engine::SceneObject::Create("Carrier");
    auto flag = engine::SceneObject::Create("Flag");
    auto& inertia = carrier->AddComponent<InertialRatorion>();
    // The flag is not a child of the carrier, so it does not turn along with it; any rotation it
    // shows comes from this component.
    inertia._controlledTransform.emplace_back(flag.Get());
    carrier->SetLocalEulerAngles({0, 90, 0});
    Step(0.1f); // no sample yet: the history still says +z
    EXPECT_NEAR(glm::length(flag->Forward() - core::Vec3(0, 0, 1)), 0.0f, 1e-4f);
    Step(7.0f); // every sample now says +x
    EXPECT_NEAR(glm::length(flag->Forward() - core::Vec3(1, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(SceneScripts, EndStateSwitchesTheObjectOff) {
    auto effect = engine::SceneObject::Create("Effect");
    auto& animator = effect->AddComponent<engine::StateAnimator>();
    // Neither state has a clip, so only the state's name can make the difference. Playing "burn"
    // first shows that another state leaves the object on.
    animator.states.push_back({"burn", nullptr, 1.0f});
    animator.states.push_back({"hidden", nullptr, 1.0f});
    effect->AddComponent<BehaviuorDestroyOwner>()._state = "hidden";
    animator.Play("burn");
    Step(0.02f);
    EXPECT_TRUE(effect->ActiveSelf());
    animator.Play("hidden");
    Step(0.02f);
    EXPECT_FALSE(effect->ActiveSelf());
}

// A type states its class id through a kClassId member; a type without one, such as int, yields
// -1.
struct Builder {
    static constexpr ObjectClassIDAttribute kClassId{4};
};
// Evaluated at compile time, so a wrong id stops the build before any test runs.
static_assert(ClassIdOf<Builder>() == 4 && ClassIdOf<int>() == -1);

} // namespace
} // namespace view_test
