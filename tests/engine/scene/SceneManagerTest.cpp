/*
 * Tests loading scenes at once, additively and asynchronously, and searching them for components.
 * The fixture registers two scenes by name, each with a function that fills the scene whenever it
 * is loaded. The Home scene carries a probe, so the journal shows when its objects wake, start and
 * go. The manager is shared, while the journal and the frame clock belong to one test.
 */
#include "engine/scene/Probe.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using engine::LoadMode;
using engine::SceneObject;
using scene_testing::FrameStepper;
using scene_testing::Journal;
using scene_testing::Probe;

class Scenes : public testing::Test {
protected:
    engine::SceneManager& scenes = engine::SceneManager::Get();
    Journal journal;
    FrameStepper frames;

    void SetUp() override {
        // Objects created inside the function land in the scene being loaded. It captures the
        // fixture to reach the journal, so Home must not be loaded once this fixture is gone.
        scenes.RegisterScene("Home", [this](engine::Scene&) {
            SceneObject::Create("HomeBase")->AddComponent<Probe>("H", &journal).noteFrames = false;
        });
        scenes.RegisterScene("Battle", [](engine::Scene&) { SceneObject::Create("Level"); });
    }
};

TEST_F(Scenes, SingleLoadDestroysAllButPersistentObjects) {
    scenes.LoadScene("Home");
    auto keeper = SceneObject::Create("Camera");
    auto keptChild = SceneObject::Create("Gui", keeper.Get());
    keptChild->DontDestroyOnLoad(); // marks its root
    // A weak reference lets the test see the object die without keeping it in memory.
    core::Weak<SceneObject> home = scenes.ActiveScene().Find("HomeBase");
    ASSERT_TRUE(home);
    frames.Step();
    journal.Take();

    // The old scene is torn down inside the call: both hooks of H are in the journal before
    // another frame runs.
    engine::Scene* battle = scenes.LoadScene("Battle");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(&scenes.ActiveScene(), battle);
    EXPECT_EQ(journal.Take(), "H:OnDisable H:OnDestroy");
    EXPECT_TRUE(home.Dead());
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_TRUE(keeper->IsPersistent());
    EXPECT_TRUE(keptChild->ActiveInHierarchy());
    EXPECT_NE(battle->Find("Level"), nullptr);
    EXPECT_EQ(scenes.Scenes().size(), 2u);

    // Additive loads keep what is there.
    scenes.LoadScene("Home", LoadMode::Additive);
    EXPECT_NE(battle->Find("Level"), nullptr);
    EXPECT_EQ(scenes.Scenes().size(), 3u);
    // The first Home probe went with the single load, so the one found here is from the additive
    // load.
    EXPECT_EQ(scenes.FindComponents<Probe>().size(), 1u);
}

TEST_F(Scenes, AsynchronousLoadCompletesOnALaterFrameBeforeItsStarts) {
    frames.Step(1.0f);
    std::vector<std::string> done;
    // The callback writes into the same journal as the probe, which fixes its place: after the new
    // objects wake and before their Start.
    scenes.LoadSceneAsync("Home", LoadMode::Single, [&](engine::Scene& s) {
        done.push_back(s.Name());
        journal.lines.push_back("done");
    });
    EXPECT_TRUE(scenes.IsLoading());
    EXPECT_EQ(scenes.ActiveScene().Find("HomeBase"), nullptr);
    frames.Step(0.5f);
    EXPECT_EQ(done, std::vector<std::string>{"Home"});
    EXPECT_EQ(journal.Take(), "H:Awake H:OnEnable done H:Start");
    // The frame that completes the load counts as time zero, so its own 0.5 s is left out. The
    // time since the start runs through: 1.0 + 0.5 + 0.25 = 1.75.
    EXPECT_EQ(scenes.Clock().sinceSceneLoadSeconds, 0.0);
    frames.Step(0.25f);
    EXPECT_DOUBLE_EQ(scenes.Clock().sinceSceneLoadSeconds, 0.25);
    EXPECT_DOUBLE_EQ(scenes.Clock().sinceStartSeconds, 1.75);
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
    auto object = SceneObject::Create("Stays");
    testing_support::ExpectLog error(core::LogLevel::Error, "No scene named 'Nowhere'");
    // An unknown name gives null and must be noticed before anything is unloaded, although the
    // default mode would replace the current scene.
    EXPECT_EQ(scenes.LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(Scenes, SearchFindsComponentsSceneWideInTreeOrder) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B", a.Get());
    auto c = SceneObject::Create("C");
    Probe& pa = a->AddComponent<Probe>("a", nullptr);
    Probe& pb = b->AddComponent<Probe>("b", nullptr);
    Probe& pc = c->AddComponent<Probe>("c", nullptr);
    // Hiding B drops its probe from the default search. Passing true brings it back between A and
    // C, because children come right after their parent and before the next root.
    b->SetActive(false);
    EXPECT_EQ(scenes.FindComponents<Probe>(), (std::vector<Probe*>{&pa, &pc}));
    EXPECT_EQ(scenes.FindComponents<Probe>(true), (std::vector<Probe*>{&pa, &pb, &pc}));
    EXPECT_EQ(a->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{&pa, &pb}));
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), &pa);
    // The search upwards begins with the object itself, so B's own probe wins over A's.
    EXPECT_EQ(b->GetComponentInParent<Probe>(), &pb);
    // Asking for the base class matches every component, and the first one in tree order is
    // returned.
    EXPECT_EQ(scenes.FindComponent<engine::Component>(), &pa);
}

} // namespace
