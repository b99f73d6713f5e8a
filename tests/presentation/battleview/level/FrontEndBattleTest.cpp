/*
 * Runs whole battles, simulation and front end together, and checks that what is shown agrees with
 * what is simulated. Each test puts its level text into the table of extra texts, builds a battle
 * from it, starts it and then advances it frame by frame or until a condition holds. The first
 * compares activation and world positions between the two sides. The second adds an audio system,
 * which has to be advanced along with the battle, and follows one sound through a pause.
 */
#include "presentation/battleview/ViewHarness.h"

#include "domain/simulation/entities/BackendObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/BattleCameraController.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

// The enemy waits at z = 300 with its activation point in the same place, and the finish lies far
// beyond at 900, so the enemy is reached first.
constexpr const char* kFarEnemyLevel =
    R"({"head":{"scene":"s","difficulties":[1,2,3,4],"starsMultypler":1},
        "Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},
        "entities":[{"object":"enemy","iid":3,"pos":"0;100;300","aAct":1,"aPoint":"0;100;300","modif":{"modif":[]}},
                    {"object":"finish","iid":7,"aAct":1,"aPoint":"0;100;900","modif":{"modif":[]}}]})";

TEST(FrontEndBattle, AnEntityShowsWhenTheSimulationActivatesItAndFollowsItsParts) {
    ViewContent content;
    LevelTexts texts;
    // The text has to be in the table before the battle is built, because the battle looks its
    // level up by name.
    texts.extra["data/levels/far"] = kFarEnemyLevel;
    ViewBattle battle("far", nullptr, &texts);
    FrontEnd::EntityView* enemy = battle.front->GetEntity(3);
    ASSERT_NE(enemy, nullptr);
    battle.StartRunning();
    // Taken once the battle is running, so the 5.12 s below do not include the time spent on
    // starting.
    const float started = battle.level->CurrentTime;

    ASSERT_TRUE(battle.RunUntil([&] {
        // Checked on every pass and not just at the end, so a view that shows too early or too
        // late fails on that very frame.
        EXPECT_EQ(enemy->RootObject()->ActiveSelf(), battle.level->GetEntity(3)->IsActivated());
        return enemy->RootObject()->ActiveSelf();
    }));
    // The tolerance allows for about three frames of 16 ms.
    EXPECT_NEAR(battle.level->CurrentTime - started, 5.12f, 0.05f);
    const core::Vec3 camera = battle.front->CameraController().BasePosition();
    EXPECT_NEAR(camera.y, 336.0f, 0.5f);
    EXPECT_NEAR(camera.z, 91.2f, 0.5f);

    // The player's jet came as an added record, its weapon as a child under its part.
    int jets = 0;
    for (const auto& e : battle.front->Entities())
        jets += e->PrefabID() == "player.plane.falcon" ? 1 : 0;
    EXPECT_EQ(jets, 1);

    // About one second of battle, long enough for positions to drift apart if the view lagged
    // behind the simulation.
    for (int i = 0; i < 60; ++i) {
        battle.Frame(16);
        for (const auto& back : battle.level->Entities()) {
            FrontEnd::EntityView* view = battle.front->GetEntity(back->InstanceID);
            // Each simulated entity needs a view, active or not. Positions are compared only for
            // activated ones whose root object still exists.
            ASSERT_NE(view, nullptr) << back->InstanceID;
            if (!back->IsActivated() || !view->RootObject()) continue;
            const core::Vec3 world = view->RootObject()->Position();
            const core::Vec3 expected = back->RootPosition();
            EXPECT_NEAR(world.x, expected.x, 1e-3f);
            EXPECT_NEAR(world.y, expected.y, 1e-3f);
            EXPECT_NEAR(world.z, expected.z, 1e-3f);
        }
    }
}

TEST(FrontEndBattle, AnEnemysLoopingSoundStopsWhileTheBattleIsPausedAndGoesOnAfter) {
    auto audio = core::Make<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>(4));
    // Set before the battle is built, so that the scene sources it creates play through this
    // system.
    engine::SceneAudioSource::UseSystem(audio.Get());
    ViewContent content;
    LevelTexts texts;
    texts.extra["data/entities/humming"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":6}],
            "comp":[{"_type":10,"_puid":1,"maxHP":{"v":20,"s":5},"coinsReward":3}]}})";
    texts.extra["data/levels/hum"] =
        R"({"head":{"scene":"s","difficulties":[1,2,3,4],"starsMultypler":1},
            "Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},
            "entities":[{"object":"humming","iid":3,"pos":"0;100;120","aAct":1,"aPoint":"0;100;120","modif":{"modif":[]}},
                        {"object":"finish","iid":7,"aAct":1,"aPoint":"0;100;900","modif":{"modif":[]}}]})";
    ViewBattle battle("hum", nullptr, &texts);
    FrontEnd::EntityView* enemy = battle.front->GetEntity(3);
    ASSERT_NE(enemy, nullptr);
    // The enemy is still hidden at this point, so the search has to include inactive objects.
    auto sounds = enemy->RootObject()->GetComponentsInChildren<engine::SceneAudioSource>(true);
    ASSERT_EQ(sounds.size(), 1u);
    engine::AudioSource& hum = sounds[0]->Source();
    // Moves the battle and the audio on by the same 16 ms. The sound's position advances through
    // the audio update, so frames of the battle alone would prove nothing about it.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            battle.Frame(16);
            audio->Update(0.016f);
        }
    };
    battle.StartRunning();
    ASSERT_TRUE(battle.RunUntil([&] { return enemy->RootObject()->ActiveSelf(); }));
    run(10);
    ASSERT_TRUE(hum.IsPlaying());

    battle.connection->Controll.PauseRequest = true;
    // The pause is only a request, so the test waits until the front end reports the state and
    // does not assume a number of frames.
    ASSERT_TRUE(battle.RunUntil([&] { return battle.front->State().Value() == Core::LevelState::Paused; }));
    EXPECT_TRUE(hum.IsPaused());
    const float stoppedAt = hum.Time();
    run(30);
    EXPECT_TRUE(hum.IsPaused());
    // Thirty frames, almost half a second of audio time, must leave the position exactly where it
    // was.
    EXPECT_FLOAT_EQ(hum.Time(), stoppedAt);

    battle.connection->Controll.PauseRequest = false;
    ASSERT_TRUE(battle.RunUntil([&] { return battle.front->State().Value() == Core::LevelState::Process; }));
    EXPECT_TRUE(hum.IsPlaying());
    // Read before running on, so the last comparison shows that the sound really advances again.
    const float resumedAt = hum.Time();
    EXPECT_NEAR(resumedAt, stoppedAt, 0.05f); // it goes on where it stopped, not from the start
    run(10);
    EXPECT_GT(hum.Time(), resumedAt);
    // The system set above is shared by all scene sources, so it is cleared before this test's own
    // audio system goes away.
    engine::SceneAudioSource::UseSystem({});
}

} // namespace
} // namespace view_test
