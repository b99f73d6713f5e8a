// The rescue's progress ring and completion, delayed and repeated scene sounds,
// and the binding records' level-data form.
#include "core/Statics.h"
#include "domain/model/EntityEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/interact/AudioControlledPlay.h"
#include "presentation/battleview/interact/BindingRecords.h"
#include "presentation/battleview/interact/InterractableView.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;
using Tarvok::Battle::Core::ComponentEvent;

// Keeps every value it is given and whether it was closed, so the view's calls can be checked
// afterwards.
class Ring : public IHudMarker {
public:
    std::vector<float> values;
    bool closed = false;
    void SetValue(float fraction) override { values.push_back(fraction); }
    void Close() override { closed = true; }
};

class RecordingHost : public IBattleViewHost {
public:
    // A reference of the host's own, so the ring can still be inspected after the view has let go
    // of it.
    core::Ref<Ring> ring;
    int rings = 0;
    std::vector<std::string> events;
    core::Ref<IHudMarker> CreateRing(engine::SceneObject&) override {
        ++rings;
        ring = core::Make<Ring>();
        return ring;
    }
    void RaiseEvent(Tarvok::Model::EntityDestroyed& event) override { events.push_back(event.Name()); }
    void RaiseEvent(Tarvok::Model::EntityInterracted& event) override { events.push_back(event.Name()); }
};

// Supplies the test's host to the view. The pointer starts as null, so a test sets it before
// sending the first event.
class HostedAgent : public ViewOf<HostedAgent, InterractableView> {
public:
    static constexpr int kComponentType = 195;
    RecordingHost* host = nullptr;

protected:
    IBattleViewHost* Host() const override { return host; }
};

// The id is narrowed to one byte, so it has to stay within 0 to 255.
ComponentEvent Event(int id, int32_t payload = 0) {
    ComponentEvent e;
    e.Id = static_cast<uint8_t>(id);
    e.CustomData = payload;
    return e;
}

TEST(Interactable, ProgressShowsOnTheRingAndCompletionRemovesIt) {
    RecordingHost host;
    auto agent = engine::SceneObject::Create("Agent");
    auto& view = agent->AddComponent<HostedAgent>();
    view.host = &host;
    view.ProcessEvent(Event(11)); // already idle: nothing happens
    EXPECT_EQ(host.rings, 0);
    // Entering this state creates the ring. It must come before any progress event, since progress
    // without a ring is dropped.
    view.ProcessEvent(Event(12));
    ASSERT_EQ(host.rings, 1);
    // The payload is a percentage and the ring takes a fraction, so 40 arrives as 0.4.
    view.ProcessEvent(Event(20, 40));
    view.ProcessEvent(Event(20, 80));
    ASSERT_EQ(host.ring->values.size(), 2u);
    EXPECT_FLOAT_EQ(host.ring->values[0], 0.4f);
    EXPECT_FLOAT_EQ(host.ring->values[1], 0.8f);
    view.ProcessEvent(Event(12)); // repeated state: no second ring
    EXPECT_EQ(host.rings, 1);
    // Completion closes the ring and clears the view's reference to it, which is why the closed
    // flag is read through the host.
    view.ProcessEvent(Event(13));
    EXPECT_TRUE(host.ring->closed);
    EXPECT_EQ(view.ProgressRing(), nullptr);
    EXPECT_EQ(view.State(), InterractableState::Complited);
    view.ProcessEvent(Event(13));
    view.ProcessEvent(Event(20, 90)); // no ring: ignored
    // Still two values: neither the repeated completion nor the late progress reached the closed
    // ring.
    EXPECT_EQ(host.ring->values.size(), 2u);
}

class SceneSound : public ::testing::Test {
protected:
    // Builds the sound on an inactive object and activates it last, so that it starts with its
    // delays and loop setting already filled in. A new call replaces the fixture's object, and the
    // returned reference is good only as long as that object lives.
    AudioControlledPlay& Make(float playDelay, bool looped, float loopDelay) {
        object = engine::SceneObject::Create("Sound");
        object->SetActive(false);
        auto& sound = object->AddComponent<AudioControlledPlay>();
        // 4410 silent mono samples at 44100 per second last 0.1 s, short beside the delays under
        // test.
        sound._playSound = engine::AudioClip::FromPcm(std::vector<int16_t>(4410, 0), 1, 44100);
        sound._playDelay = playDelay;
        sound._looped = looped;
        sound._loopDelay = loopDelay;
        object->SetActive(true);
        return sound;
    }
    void Step(float seconds, float dt = 0.05f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
            now += dt;
            engine::SceneManager::Get().RunFrame({dt, now, ++frame});
        }
    }
    core::Ref<engine::SceneObject> object;
    double now = 0.0;
    uint64_t frame = 0;
};

TEST_F(SceneSound, DelayedOnceRepeatedOrHandedToTheLoop) {
    struct Case {
        float playDelay;
        bool looped;
        float loopDelay;
        float seconds;
        int plays;
    };
    // A two-second delay gives no play by 1.9 s and a single one by 6 s. Repeating every 3 s fits
    // three plays into 6.2 s: at the start, near 3 and near 6. Looping without a pause counts as
    // one play, because the source itself then carries the loop.
    for (const Case& c : {Case{2.0f, false, 0.0f, 1.9f, 0}, Case{2.0f, false, 0.0f, 6.0f, 1},
                          Case{0.0f, true, 3.0f, 6.2f, 3}, Case{1.0f, true, 0.0f, 5.0f, 1}}) {
        auto& sound = Make(c.playDelay, c.looped, c.loopDelay);
        Step(c.seconds);
        EXPECT_EQ(sound.Plays(), c.plays) << c.playDelay << " " << c.looped << " " << c.loopDelay;
        // Silences this case before the next one builds its own object.
        object->SetActive(false);
    }
}

TEST(BindingRecords, WriteTheLevelDataForm) {
    auto part = engine::SceneObject::Create("Part");
    auto& target = part->AddComponent<HostedAgent>();
    // The binding writes its target as this id, so 4 turns up as "cmp" in the expected text.
    target.SetPuid(4);
    std::string out;
    {
        Nimbra::DataProcess::JSON_Writer writer(out);
        writer.BeginDocument();
        ComponentActionBinding binding;
        binding.Target(&target);
        binding.Action(ComponentAction::Activate);
        const std::string name = "bind";
        binding.Write(writer, &name);
        writer.EndDocument();
    }
    // Compared only after the document has been ended and the writer has gone out of scope, when
    // the text is complete.
    EXPECT_EQ(out, R"({"bind":{"cmp":4,"act":1}})");

    std::string ignored;
    Nimbra::DataProcess::JSON_Writer writer(ignored);
    writer.BeginDocument();
    const std::string name = "x";
    // A binding without a target is refused with an exception instead of being written with a
    // made-up id.
    EXPECT_THROW(ComponentActionBinding{}.Write(writer, &name), std::invalid_argument);
    TimelineEventBinding odd;
    // The target is set here, so the action value 5 is the only thing left to refuse.
    odd._target = &target;
    odd._action = static_cast<ComponentAction>(5);
    EXPECT_THROW(odd.Write(writer, &name), std::invalid_argument);
    AnimationChangeBinding change;
    // Asking for the id of a missing target gives -1 and does not throw, unlike writing such a
    // binding.
    EXPECT_EQ(change.TargetPUID(), -1);
}

} // namespace
} // namespace view_test
