// Level-scene objects that react to the battle: the trigger window, the metric
// trigger's parameters, the stand-alone scroller and the curve-scaled objects.
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/statistic/MetricsController.h"
#include "framework/statistic/MetricsEvents.h"
#include "presentation/battleview/map/ScaleAndEnableByY.h"
#include "presentation/battleview/map/ScrollingController.h"
#include "presentation/battleview/map/VisibilityTriggers.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Keeps one clock per test: now and frame are members, so successive Step calls continue the same
// timeline instead of starting again at zero. gtest builds a new fixture object for each TEST_F,
// which resets both.
class MapObjects : public ::testing::Test {
protected:
    // Runs whole frames only. Adding 0.5 before the cast rounds to the nearest count, since a
    // float quotient can land just under the integer and lose a frame. Step(1.0f) runs 100 frames
    // and Step(0.01f) runs one.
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

// Exposes the one-shot effect for a direct call.
class Metric : public SendMetricOnBecomeVisible {
public:
    void Fire() { BecameVisible(); }
};

// Serves twice below: as the trigger under test, and on the lamp as an ordinary component whose
// enabled flag can be switched.
class Activator : public ActivateOnBecomeVisible {
public:
    void Fire() { BecameVisible(); }
};

TEST_F(MapObjects, ActivationTriggerSwitchesItsTargetsOnAndNamesOneItCannot) {
    auto holder = engine::SceneObject::Create("Bridge trigger");
    auto& trigger = holder->AddComponent<Activator>();
    auto gate = engine::SceneObject::Create("Gate");
    gate->SetActive(false);
    auto lamp = engine::SceneObject::Create("Lamp");
    auto& light = lamp->AddComponent<Activator>();
    light.SetEnabled(false);
    auto picture = core::Make<engine::Texture>(1, 1, engine::TextureFormat::Rgba8, "river glint");
    auto tower = engine::SceneObject::Create("Tower");
    tower->SetActive(false);
    // The order carries the test: a scene object and a component that can be switched on, then a
    // texture that cannot, then the tower, which shows that the exception ends the walk through
    // the list.
    trigger._targets = {gate.Get(), &light, picture.Get(), tower.Get()};
    // EXPECT_THROW checks only the exception's type, so the inner try compares the text and then
    // rethrows. Without the rethrow the macro would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                trigger.Fire();
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Cant activate object  river glint Texture");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(gate->ActiveSelf());
    EXPECT_TRUE(light.Enabled());
    EXPECT_FALSE(tower->ActiveSelf()); // the targets after the fault are left
}

TEST_F(MapObjects, TriggerWindowSpansTheScreenAndOneScreenLeftAndBelow) {
    struct Case {
        float x, y;
        bool fires;
    };
    // The rows sit on and just past the edges: y = 1.0 and the corner (-1, -1) still fire, so
    // those bounds are inclusive, while y = 1.01 does not. The streamed coordinates tell which row
    // failed, as all rows share one assertion.
    for (const Case& c : {Case{-0.5f, 1.0f, true}, Case{0.5f, 1.01f, false}, Case{-1.0f, -1.0f, true},
                          Case{1.2f, 0.5f, false}, Case{0.5f, -1.5f, false}})
        EXPECT_EQ(OnBecomeVisible::InWindow(c.x, c.y), c.fires) << c.x << "," << c.y;
}

TEST_F(MapObjects, MetricTriggerSendsItsParametersInOrder) {
    auto holder = engine::SceneObject::Create("Metric");
    auto& metric = holder->AddComponent<Metric>();
    metric._metricEvent = "level.bridge";
    metric._params = {{"wave", "3"}, {"boss", ""}};
    // The queue is reached through a static call and may already hold events, so the test checks
    // that it grew by one, not its absolute size.
    const size_t before = Nimbra::Statistic::MetricsController::Queued().size();
    metric.Fire();
    const auto& queued = Nimbra::Statistic::MetricsController::Queued();
    ASSERT_EQ(queued.size(), before + 1);
    // The cast gives null if the newest event is of another type, and the assertion after it stops
    // the test before the pointer is used.
    const auto* event = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(queued.back().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Name, "level.bridge");
    ASSERT_EQ(event->ParamsList.size(), 2u);
    EXPECT_EQ(event->ParamsList[0].name, "wave");
    EXPECT_EQ(event->ParamsList[0].text, "3");
    EXPECT_EQ(event->ParamsList[1].name, "boss");
    // A parameter with an empty value is still sent under its name, with neither text nor
    // children, so the list keeps both entries.
    EXPECT_TRUE(event->ParamsList[1].children.empty());
    EXPECT_TRUE(event->ParamsList[1].text.empty());
}

TEST_F(MapObjects, ScrollerActivatesTargetsAsItPassesThem) {
    auto MakeActivator = [](const char* name, float z, int safeZone) {
        auto target = engine::SceneObject::Create(std::string(name) + " target");
        auto o = engine::SceneObject::Create(name);
        o->SetLocalPosition({0, 0, z});
        o->SetActive(false); // fields first, as a scene sets them before waking
        auto& a = o->AddComponent<ScrollingActivator>();
        a.SafeZone = safeZone;
        a.target = target.Get();
        o->SetActive(true);
        return std::pair{o, target};
    };
    auto [a, aTarget] = MakeActivator("A", -300.0f, 6);
    auto [b, bTarget] = MakeActivator("B", -296.0f, 10); // same threshold as A: z + 306 - safe zone = 0
    // By the same sum C's threshold is -286 + 306 - 0 = 20. At speed 20 the first 0.01 s frame
    // scrolls about 0.2, past A and B but short of C; after 1.01 s in all it is about 20.2, just
    // past C.
    auto [c, cTarget] = MakeActivator("C", -286.0f, 0);
    auto camera = engine::SceneObject::Create("Camera holder");
    auto scroller = engine::SceneObject::Create("Scroller");
    auto& controller = scroller->AddComponent<ScrollingController>();
    controller.CameraHolder = camera.Get();
    controller.ScrollingSpeed = 20.0f;
    // Nothing in this test switches the target off, so this shows that waking the activator does
    // it, before the first frame.
    EXPECT_FALSE(aTarget->ActiveSelf());
    Step(0.01f);
    EXPECT_TRUE(aTarget->ActiveSelf());
    EXPECT_TRUE(bTarget->ActiveSelf());
    EXPECT_FALSE(cTarget->ActiveSelf());
    Step(1.0f);
    EXPECT_TRUE(cTarget->ActiveSelf());
    EXPECT_NEAR(camera->Position().z, controller.Scrolled(), 1e-4f);
}

TEST_F(MapObjects, CurveScaledObjectSwitchesOffWhereTheCurveIsZero) {
    auto target = engine::SceneObject::Create("Tower");
    // The scaler sits on its own object, not on the tower, so it goes on running while the tower
    // is inactive and can switch it on again.
    auto holder = engine::SceneObject::Create("Scaler");
    auto& scaler = holder->AddComponent<ScaleAndEnableByY>();
    // The curve is height / 5 - 1, so height 8 gives scale 0.6 and height 9 gives 0.8. Height 2
    // gives -0.6, which shows that values below zero switch the target off as well.
    scaler._scaleCurve = core::AnimationCurve::Linear(0.0f, -1.0f, 10.0f, 1.0f); // zero at height 5
    scaler.target = target.Get();
    target->SetLocalPosition({0, 8, 0});
    Step(0.01f);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_NEAR(target->LocalScale().x, 0.6f, 1e-4f);
    target->SetLocalPosition({0, 2, 0});
    Step(0.01f);
    EXPECT_FALSE(target->ActiveSelf());
    target->SetLocalPosition({0, 9, 0});
    Step(0.01f);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_NEAR(target->LocalScale().x, 0.8f, 1e-4f);
}

} // namespace
} // namespace view_test
