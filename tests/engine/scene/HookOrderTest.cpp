/*
 * Pins down the order in which components hear their hooks: waking, starting, the stages of a
 * frame, hiding and destruction. Probes write each hook they hear into the fixture's journal as
 * "name:hook", the frame stepper drives the shared SceneManager through whole frames, and
 * Journal::Take returns the lines as one string and empties the journal. Tests therefore drain the
 * journal after their setup, so that the next comparison holds only what the step under test
 * caused. Some tests also act from inside a hook, to change the tree or throw while a stage is
 * running.
 */
#include "engine/scene/Probe.h"

#include "engine/scene/Template.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using scene_testing::FrameStepper;
using scene_testing::Journal;
using scene_testing::Probe;

// GoogleTest builds a new fixture for each test, so the journal is empty and the clock at zero at
// the start. The scene manager is only a reference to the shared instance.
class HookOrder : public testing::Test {
protected:
    Journal journal;
    FrameStepper frames;
    engine::SceneManager& scenes = engine::SceneManager::Get();

    // The root is created detached, and the child hangs under it, so neither is in a scene and
    // adding probes wakes nothing. Frame hooks are muted so that the journal shows only the
    // one-time hooks and the enable changes.
    core::Ref<engine::Template> MakeTemplate() {
        auto root = SceneObject::CreateDetached("Root");
        root->AddComponent<Probe>("R", &journal).noteFrames = false;
        auto child = SceneObject::Create("Child", root.Get());
        child->AddComponent<Probe>("C", &journal).noteFrames = false;
        return engine::Template::FromObject(root);
    }
};

TEST_F(HookOrder, TemplatesStayInertAndCopiesWakeAtOnce) {
    auto tpl = MakeTemplate();
    frames.Step();
    EXPECT_EQ(journal.Take(), "");

    auto copy = engine::Instantiate(*tpl);
    // Instantiate wakes the whole copy before it returns. One object gets both Awake and OnEnable
    // before its child gets any, so the child's Awake can count on an enabled parent. Start waits
    // for the next frame.
    EXPECT_EQ(journal.Take(), "R:Awake R:OnEnable C:Awake C:OnEnable");
    frames.Step();
    EXPECT_EQ(journal.Take(), "R:Start C:Start");
    frames.Step();
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(HookOrder, StartWaitsUntilShownAndEnabled) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&, Probe&)> setUp;
        std::function<void(SceneObject&, Probe&)> show;
        const char* beforeShow;
        const char* afterShow;
    };
    // AddComponent on a visible object wakes the probe at once, so each setUp comes after Awake
    // and OnEnable and adds an OnDisable. Start has not run by then and must wait; the three ways
    // to hide a component have to give the same journal.
    const Case cases[] = {
        {"hidden at once", [](SceneObject& o, Probe&) { o.SetActive(false); },
         [](SceneObject& o, Probe&) { o.SetActive(true); }, "P:Awake P:OnEnable P:OnDisable",
         "P:OnEnable P:Start"},
        {"disabled at once", [](SceneObject&, Probe& p) { p.SetEnabled(false); },
         [](SceneObject&, Probe& p) { p.SetEnabled(true); }, "P:Awake P:OnEnable P:OnDisable",
         "P:OnEnable P:Start"},
        {"hidden parent", [](SceneObject& o, Probe&) { o.Parent()->SetActive(false); },
         [](SceneObject& o, Probe&) { o.Parent()->SetActive(true); }, "P:Awake P:OnEnable P:OnDisable",
         "P:OnEnable P:Start"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto parent = SceneObject::Create("Parent");
        auto object = SceneObject::Create("Object", parent.Get());
        Probe& probe = object->AddComponent<Probe>("P", &journal);
        probe.noteFrames = false;
        k.setUp(*object, probe);
        // Two frames pass while the component is hidden, to show that Start is held back and not
        // merely a frame late.
        frames.Step();
        frames.Step();
        EXPECT_EQ(journal.Take(), k.beforeShow);
        EXPECT_FALSE(probe.HasStarted());
        k.show(*object, probe);
        frames.Step();
        EXPECT_EQ(journal.Take(), k.afterShow);
        // Destroy takes effect at the end of a frame, so a step is needed before the journal is
        // emptied. Otherwise this case's last hooks would land in the next case's text.
        engine::Destroy(*parent);
        frames.Step();
        journal.Take();
    }
}

TEST_F(HookOrder, AddedToHiddenObjectWakesOnFirstShow) {
    auto object = SceneObject::Create("Object");
    // Hidden before the probe is added, unlike the cases above, so even Awake is put off. Showing
    // the object then runs Awake and OnEnable inside SetActive, without a frame.
    object->SetActive(false);
    object->AddComponent<Probe>("P", &journal).noteFrames = false;
    frames.Step();
    EXPECT_EQ(journal.Take(), "");
    object->SetActive(true);
    EXPECT_EQ(journal.Take(), "P:Awake P:OnEnable");
}

TEST_F(HookOrder, FrameStagesRunInOrderOnceStarted) {
    scenes.SetFixedStepSeconds(0.02f);
    auto object = SceneObject::Create("Object");
    object->AddComponent<Probe>("P", &journal);
    journal.Take();
    // 0.05 s holds two whole fixed steps of 0.02 s, hence two FixedUpdate lines, with 0.01 s
    // carried over. Start comes before the first of them.
    frames.Step(0.05f);
    EXPECT_EQ(journal.Take(),
              "P:Start P:FixedUpdate P:FixedUpdate P:Update P:Animate P:LateUpdate P:Simulate");
    // The 0.01 s left over joins the next frame: three more steps.
    frames.Step(0.05f);
    EXPECT_EQ(journal.Take(),
              "P:FixedUpdate P:FixedUpdate P:FixedUpdate P:Update P:Animate P:LateUpdate P:Simulate");
}

// The journal without the stages after Animate, which repeat what Update shows.
std::string UpdatesAndAnimations(Journal& journal) {
    std::string kept;
    // The colon is part of each pattern because it ends the probe's name, so the match falls on
    // the hook and not on a name.
    for (const std::string& line : journal.lines)
        if (line.find(":LateUpdate") == std::string::npos && line.find(":Simulate") == std::string::npos &&
            line.find(":FixedUpdate") == std::string::npos)
            kept += (kept.empty() ? "" : " ") + line;
    // Empties the journal as Take does, so the next frame is read on its own.
    journal.lines.clear();
    return kept;
}

TEST_F(HookOrder, StagesFollowTreeChangesMadeByHooks) {
    // A stage keeps to the components it began with, skipping those its hooks disable
    // or destroy; the next stage follows the tree as it now is.
    struct Case {
        const char* name;
        std::function<void(SceneObject& c)> change;
        const char* changedFrame;
        const char* nextFrame;
    };
    // A stands before C in the tree and makes the change in its own Update, while C's turn in that
    // stage is still to come. changedFrame is that frame and nextFrame the one after it.
    const Case cases[] = {
        {"hidden", [](SceneObject& c) { c.SetActive(false); }, "A:Update C:OnDisable A:Animate",
         "A:Update A:Animate"},
        {"hidden and shown again",
         [](SceneObject& c) {
             // C is enabled again by the time its turn comes, so it still gets its Update. No
             // second C:Start appears, since a component starts once.
             c.SetActive(false);
             c.SetActive(true);
         },
         "A:Update C:OnDisable C:OnEnable C:Update A:Animate C:Animate",
         "A:Update C:Update A:Animate C:Animate"},
        {"moved in front", [](SceneObject& c) { c.SetSiblingIndex(0); },
         "A:Update C:Update C:Animate A:Animate", "C:Update A:Update C:Animate A:Animate"},
        {"put under a hidden parent",
         [](SceneObject& c) {
             // C's own active flag is untouched; it gets OnDisable because an ancestor is now
             // hidden.
             auto hidden = SceneObject::Create("Hidden");
             hidden->SetActive(false);
             c.SetParent(hidden.Get());
         },
         "A:Update C:OnDisable A:Animate", "A:Update A:Animate"},
        {"destroyed", [](SceneObject& c) { c.Remove(); }, "A:Update C:OnDisable C:OnDestroy A:Animate",
         "A:Update A:Animate"},
        {"joined by a new object",
         [this](SceneObject&) { SceneObject::Create("D")->AddComponent<Probe>("D", &journal); },
         "A:Update D:Awake D:OnEnable C:Update A:Animate C:Animate",
         "D:Start A:Update C:Update D:Update A:Animate C:Animate D:Animate"},
    };
    // The short frames of this test never add up to 1000 s, so no fixed step comes due.
    scenes.SetFixedStepSeconds(1000.0f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto a = SceneObject::Create("A");
        auto c = SceneObject::Create("C");
        c->AddComponent<Probe>("C", &journal);
        // Armed after the first frame, which starts everything.
        bool changed = true;
        // The flag is set before the change is made, so the change happens once even if it brings
        // about further hooks. The lambda refers to locals of this pass of the loop, which is why
        // the objects are removed before the pass ends.
        a->AddComponent<Probe>("A", &journal).onHook = [&](Probe&, std::string_view hook) {
            if (hook != "Update" || changed) return;
            changed = true;
            k.change(*c);
        };
        frames.Step();
        journal.Take();
        changed = false;
        frames.Step();
        EXPECT_EQ(UpdatesAndAnimations(journal), k.changedFrame);
        frames.Step();
        EXPECT_EQ(UpdatesAndAnimations(journal), k.nextFrame);
        // Everything goes, including objects such as "Hidden" and "D" that only a case's lambda
        // knew. The inner loop walks a copy of the root list, because Remove takes the object out
        // of the list it would be walking.
        for (const core::Ref<engine::Scene>& scene : scenes.Scenes())
            for (const core::Ref<SceneObject>& root : core::List<core::Ref<SceneObject>>(scene->Roots()))
                root->Remove();
        frames.Step();
        journal.Take();
    }
}

// Hears one stage only: the others are left to the base class.
class AnimatesOnly : public engine::ComponentOf<AnimatesOnly> {
public:
    int animations = 0;

protected:
    void Animate() override { ++animations; }
};

TEST_F(HookOrder, AComponentHearsEveryFrameTheStagesItHas) {
    auto object = SceneObject::Create("Object");
    AnimatesOnly& animated = object->AddComponent<AnimatesOnly>();
    frames.Step();
    frames.Step();
    EXPECT_EQ(animated.animations, 2);
    // The hidden frame adds nothing: two frames before and two after it make 4.
    object->SetActive(false);
    frames.Step();
    object->SetActive(true);
    frames.Step();
    frames.Step();
    EXPECT_EQ(animated.animations, 4);
    // A copy made once the empty stages are known hears its one stage too.
    auto twin = SceneObject::Create("Twin");
    core::Ref<engine::Component> copy = animated.Clone();
    twin->Attach(copy);
    frames.Step();
    frames.Step();
    // The clone takes the count along: it starts at 4 and hears two frames, which makes 6. The
    // original hears the same two frames and also reaches 6.
    EXPECT_EQ(static_cast<AnimatesOnly&>(*copy).animations, 6);
    EXPECT_EQ(animated.animations, 6);
}

TEST_F(HookOrder, DestroyWaitsForFrameEndAndRunsDisableThenDestroy) {
    auto object = SceneObject::Create("Object");
    auto child = SceneObject::Create("Child", object.Get());
    child->AddComponent<Probe>("C", &journal).noteFrames = false;
    frames.Step();
    journal.Take();
    core::Weak<SceneObject> weak(child);
    engine::Destroy(*object);
    EXPECT_TRUE(child->IsAlive());
    EXPECT_EQ(journal.Take(), "");
    // Ends the frame without running its stages, so the two lines below can only come from the
    // queued destruction. Destroying the object takes its child along.
    scenes.EndFrame();
    EXPECT_EQ(journal.Take(), "C:OnDisable C:OnDestroy");
    EXPECT_FALSE(child->IsAlive());
    // The test still holds a reference to the child, yet the weak one reports it dead: destruction
    // is a state of the object and does not wait for the last reference.
    EXPECT_TRUE(weak.Dead());
    EXPECT_TRUE(scenes.ActiveScene().Roots().empty());
}

TEST_F(HookOrder, DelayedDestroyCountsOnHiddenObjects) {
    auto object = SceneObject::Create("Object");
    object->AddComponent<Probe>("P", &journal).noteFrames = false;
    object->SetActive(false);
    journal.Take();
    // Three frames of 0.1 s make 0.3 s, short of 0.35; the fourth passes it. The countdown belongs
    // to the manager's clock and runs on although the object is hidden. Only OnDestroy is left to
    // hear, as OnDisable already came with the hiding.
    engine::Destroy(*object, 0.35f);
    for (int i = 0; i < 3; ++i)
        frames.Step(0.1f);
    EXPECT_TRUE(object->IsAlive());
    frames.Step(0.1f);
    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(journal.Take(), "P:OnDestroy");
}

TEST_F(HookOrder, OneComponentCanGoAlone) {
    auto object = SceneObject::Create("Object");
    Probe& a = object->AddComponent<Probe>("A", &journal);
    object->AddComponent<Probe>("B", &journal).noteFrames = false;
    a.noteFrames = false;
    frames.Step();
    journal.Take();
    // This overload takes a component: the object and its other component B stay.
    engine::Destroy(a);
    frames.Step();
    EXPECT_EQ(journal.Take(), "A:OnDisable A:OnDestroy");
    ASSERT_EQ(object->Components().size(), 1u);
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(HookOrder, ExceptionInOneHookIsLoggedAndOthersRun) {
    auto object = SceneObject::Create("Object");
    Probe& bad = object->AddComponent<Probe>("Bad", &journal);
    // The probe writes the hook down before it calls onHook, so "Bad:Update" is in the journal
    // although the call then throws.
    bad.onHook = [](Probe&, std::string_view hook) {
        if (hook == "Update") throw std::runtime_error("boom in update");
    };
    object->AddComponent<Probe>("Good", &journal);
    journal.Take();
    // One exception for each of the two frames: a component that throws is neither disabled nor
    // skipped the next time.
    testing_support::ExpectLog exception(core::LogLevel::Exception, "boom in update", 2);
    frames.Step();
    frames.Step();
    const std::string log = journal.Take();
    // Good comes after Bad in the same stage, so it is heard only if the exception is caught
    // around each single hook. The LateUpdate check shows that Bad keeps its later stages too.
    EXPECT_NE(log.find("Bad:Update Good:Update"), std::string::npos) << log;
    EXPECT_NE(log.find("Bad:LateUpdate Good:LateUpdate"), std::string::npos) << log;
}

} // namespace
