/*
 * Plays clips written as JSON on small object trees and checks the poses, events and state changes
 * that result. ClipLoader turns the text into a clip; a ClipPlayer plays one clip, while a
 * StateAnimator picks among several by its transitions. FrameStepper moves time on, and a Listener
 * on the animated object notes what it hears, so the order of its list is the order in which
 * things happened. The step lengths are chosen against the clip's keys and events, so changing
 * either side alters the expected values.
 */
#include "engine/scene/Probe.h"

#include "core/math/Rotation.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/ClipLoader.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateAnimator.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using scene_testing::FrameStepper;

// Writes down the events and state entries its object hears.
class Listener : public engine::ComponentOf<Listener> {
public:
    std::vector<std::string> heard;

protected:
    void OnAnimationEvent(std::string_view function, std::string_view argument) override {
        heard.push_back(std::string(function) + "(" + std::string(argument) + ")");
    }
    void OnStateEntered(engine::StateAnimator&, std::string_view state) override {
        heard.push_back("enter " + std::string(state));
    }
};

// A key is its time followed by its values. The lid rises from 0 to 2 in the first half second and
// then stays, while it turns to -100 over the whole second. The second event lies exactly on the
// clip's end, so it also tests that the end is not cut off.
const char* kOpen = R"({
  "length": 1.0,
  "tracks": [ { "path": "Lid", "property": "rotation", "keys": [[0, 0, 0, 0], [1, -100, 0, 0]] },
              { "path": "Lid", "property": "position", "keys": [[0, 0, 0, 0], [0.5, 0, 2, 0], [1, 0, 2, 0]] } ],
  "events": [ { "time": 0.5, "function": "CrateOpened" },
              { "time": 1.0, "function": "PlaySound", "argument": "sound/crate" } ]
})";

// Uses EXPECT because ASSERT cannot return from a function that has a result; after a failed load
// the caller goes on with an empty reference.
core::Ref<engine::AnimationClip> Clip(const char* json) {
    auto clip = engine::ClipLoader::LoadText(json, "animations/test");
    EXPECT_TRUE(clip);
    return clip;
}

TEST(ClipPlayer, PosesTheTreeAndFiresEventsOnce) {
    FrameStepper frames;
    auto crate = SceneObject::Create("Crate");
    auto lid = SceneObject::Create("Lid", crate.Get());
    Listener& listener = crate->AddComponent<Listener>();
    engine::ClipPlayer& player = crate->AddComponent<engine::ClipPlayer>();
    player.clip = Clip(kOpen);
    int sounds = 0;
    // An event with a registered function goes to that function and not to the listener, which is
    // why the listener's list still has one entry after the sound has played.
    engine::AnimationEvents::Register("PlaySound", [&](SceneObject& o, std::string_view clip) {
        EXPECT_EQ(&o, crate.Get());
        EXPECT_EQ(clip, "sound/crate");
        ++sounds;
    });
    player.Play();
    frames.Step(0.25f);
    // 0.25 s is halfway to the key at 0.5 s, so the height is half of 2.
    EXPECT_NEAR(lid->LocalPosition().y, 1.0f, 1e-4f);
    player.Play(); // already playing: nothing restarts
    frames.Step(0.25f);
    EXPECT_NEAR(lid->LocalPosition().y, 2.0f, 1e-4f);
    // The second step lands exactly on 0.5 s, and an event at that very time counts as reached.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"CrateOpened()"});
    // The steps add up to 1.5 s, past the clip's end, so the checks below see that a finished clip
    // stops, holds its last pose and repeats no event.
    for (int i = 0; i < 4; ++i)
        frames.Step(0.25f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(listener.heard.size(), 1u);
    EXPECT_LT(core::Angle(lid->LocalRotation(), core::Euler(-100.0f, 0.0f, 0.0f)), 0.01f);
    EXPECT_FLOAT_EQ(player.LengthSeconds(), 1.0f);

    // Looping fires the events of every cycle.
    player.looping = true;
    player.Play();
    for (int i = 0; i < 10; ++i)
        frames.Step(0.25f);
    // Ten steps make 2.5 s, and "CrateOpened" falls at 0.5, 1.5 and 2.5 s: three more entries on
    // top of the one from the first run.
    EXPECT_EQ(listener.heard.size(), 1u + 3u);
}

TEST(StateAnimator, TransitionsOnBoolsAndClipEndsAndRemembersPlayWhileHidden) {
    FrameStepper frames;
    auto chest = SceneObject::Create("Chest");
    SceneObject::Create("Lid", chest.Get());
    Listener& listener = chest->AddComponent<Listener>();
    engine::StateAnimator& animator = chest->AddComponent<engine::StateAnimator>();
    auto open = Clip(kOpen);
    auto idle = Clip(R"({"length": 2, "loop": true})");
    auto skip = Clip(
        R"({"length": 0.1, "events": [{"time": 0.1, "function": "SetBoolFalse", "argument": "skiped"}]})");
    // Open runs at speed 2. It passes to Idle when its clip ends, while the other transition waits
    // for the bool "skiped"; the same spelling is needed here, in SetBool and in the clip's event
    // argument.
    animator.states = {{"Idle", idle}, {"Open", open, 2.0f}, {"Opened", skip}};
    animator.transitions = {{"Open", "Idle", ""}, {"", "Opened", "skiped", true}};

    // Play on an inactive object enters no state yet; the request is kept and carried out when the
    // object is activated.
    chest->SetActive(false);
    animator.Play("Open");
    EXPECT_EQ(animator.CurrentState(), "");
    chest->SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Open");
    frames.Step(0.25f); // the state runs at double speed
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
    // At double speed 0.3 s adds 0.6, taking Open from 0.5 past its end at 1.0. The sound event on
    // the end is heard before Idle is entered.
    frames.Step(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"enter Open", "CrateOpened()",
                                                        "PlaySound(sound/crate)", "enter Idle"}));

    animator.SetBool("skiped", true);
    // The change happens inside SetBool, with no frame stepped in between.
    EXPECT_EQ(animator.CurrentState(), "Opened");
    // 0.2 s runs past the 0.1 s clip, whose own event sets the bool back to false.
    frames.Step(0.2f);
    EXPECT_FALSE(animator.GetBool("skiped"));
    testing_support::ExpectLog error(core::LogLevel::Error, "no animator state 'Nowhere'");
    animator.Play("Nowhere");
}

TEST(ClipLoader, ErrorsNameTheFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": [{"property": "spin", "keys": [[0, 1]]}]})",
         "animations/test: $.tracks[0].property: unknown"},
        {R"({"tracks": [{"property": "scale", "keys": [[0, 1, 1]]}]})",
         "animations/test: $.tracks[0].keys[0]: expected the time and 3 numbers"},
        {R"({"events": [{"time": 1}]})",
         "animations/test: $.events[0].function: an event names its function"},
        {R"({"lenght": 1})", "animations/test: $.lenght: unknown field"},
    };
    // The expected text gives the clip's name and the path to the faulty value, and the result is
    // an empty reference. A misspelt field such as "lenght" is an error too and is not passed
    // over.
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        testing_support::ExpectLog error(core::LogLevel::Error, message);
        EXPECT_FALSE(engine::ClipLoader::LoadText(json, "animations/test"));
    }
}

} // namespace
