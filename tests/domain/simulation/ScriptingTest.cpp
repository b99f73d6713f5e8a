/*
 * Builds small levels from JSON written in the tests and checks the scripted components: triggers,
 * effects, moves, clips, timelines and the completion operation. Stage places one "prop" entity,
 * while ClockAndLamp places two entities so that a timeline can act on its own gun or on the
 * other's. Both put their texts into TestResources before creating the battle, touch it and run it
 * to Process. After that the tests hit parts or fire operations, let level time pass and look at
 * positions, active flags, events or the level state. Modifications of a level are spliced in as
 * raw JSON, and bad ones may fail the load.
 */
#include "domain/simulation/BattleHarness.h"

#include "core/json/JsonReader.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/effects/StatusEffects.h"
#include "domain/simulation/entities/BackComponentException.h"
#include "domain/simulation/operations/TimedOperations.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

// A level whose only placed entity is the "prop" template, activated at once.
// The level's modifications of the prop go in as they stand in a level file.
struct Stage {
    // The modifications are comma-separated JSON objects set inside the array brackets; an empty
    // string leaves an empty array. The constructor lets a LoadError through, which the tests of
    // bad values rely on. The extra frame after reaching Process gives the prop an update before a
    // test touches it.
    explicit Stage(const std::string& propTemplate, const std::string& modifications = "") {
        resources.extra["data/entities/prop"] = propTemplate;
        resources.extra["data/levels/stage"] =
            R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
            R"("entities":[{"object":"prop","iid":4,"pos":"0;100;150","aAct":1,"aPoint":"0;100;0","modif":{"modif":[)" +
            modifications + "]}}]}";
        battle = std::make_unique<Battle>("stage", DefaultPlayer(), &resources);
        battle->Touch();
        battle->RunUntil([&] { return battle->level->State() == Core::LevelState::Process; });
        battle->Frame(16);
    }
    BackEnd::EntityBack& Prop() { return *battle->level->GetEntity(4); }
    // Declared before the battle, which holds a pointer to it, so that it is destroyed after the
    // battle.
    TestResources resources;
    std::unique_ptr<Battle> battle;
};

// Three parts of 5 health at x 0, 10 and -10. Component 1 waits for two of the parts 11, 12 and 13
// to go and then sets off an explosion of radius 4; component 2 is an effect with a 2 s timer on
// part 11.
constexpr const char* kThreeParts = R"({"head":{},"root":{"childs":[
  {"puid":1,"colliders":[{"type":1,"radius":3}],"comp":[{"_type":10,"_puid":11,"maxHP":{"v":5}}]},
  {"puid":2,"pos":"10;0;0","colliders":[{"type":1,"radius":3}],"comp":[{"_type":10,"_puid":12,"maxHP":{"v":5}}]},
  {"puid":3,"pos":"-10;0;0","colliders":[{"type":1,"radius":3}],"comp":[{"_type":10,"_puid":13,"maxHP":{"v":5}}]}],
 "comp":[{"_type":306,"_puid":1,"minCnt":2,"trg":[11,12,13],"cmd":{"lst":[{"bid":7,"explRaidus":4,"explDamage":50}]}},
         {"_type":500,"_puid":2,"timer":2,"targetPUID":11}]}})";

TEST(Scripting, AfterTwoOfThreePartsGoAnExplosionFiresOnce) {
    Stage stage(kThreeParts);
    auto& prop = stage.Prop();
    auto* a = prop.GetComponentByPUID<BackEnd::DestroyableEnemySimple>(11);
    auto* b = prop.GetComponentByPUID<BackEnd::DestroyableEnemySimple>(12);
    auto* c = prop.GetComponentByPUID<BackEnd::DestroyableEnemySimple>(13);
    ASSERT_TRUE(a && b && c);
    a->HitFrom(100, -1);
    stage.battle->Frame(16);
    // One part gone is less than the two that minCnt asks for, so nothing may have exploded yet.
    EXPECT_FALSE(b->IsDestroyed);
    b->HitFrom(100, -1);
    stage.battle->Frame(16);
    stage.battle->Frame(16);
    // The explosion at the root's centre reaches only colliders within 4 units: none
    // of the remaining part, which sits 10 units to the side.
    EXPECT_FALSE(c->IsDestroyed);
    // Counted by the trigger's PUID 1 together with event number 10, since other components send
    // events as well.
    int explosions = 0;
    for (const auto& e : stage.battle->events)
        explosions += e.ComponentPUID == 1 && e.EventNumber() == 10;
    EXPECT_EQ(explosions, 1);
}

TEST(Scripting, ABurningEffectLeavesAfterItsTimeWithOneRemovalRecord) {
    Stage stage(kThreeParts);
    const float start = stage.battle->level->CurrentTime;
    auto& prop = stage.Prop();
    ASSERT_NE(prop.GetComponentByPUID(2), nullptr);
    // The timer is 2 s; the extra 0.2 s gives the removal time to take place. The effect has left
    // once the lookup by its PUID finds nothing.
    stage.battle->RunUntil([&] { return stage.battle->level->CurrentTime - start > 2.2f; });
    EXPECT_EQ(prop.GetComponentByPUID(2), nullptr);
}

TEST(Scripting, ALocalPositionMoveFollowsItsCurveAndStops) {
    Stage stage(R"({"head":{},"root":{"comp":[
        {"_type":210,"_puid":1,"newPosition":"0;100;160","changeTime":1,"changeCurve":"0:0:1:1;1:1:1:1"}]}})");
    auto* move = stage.Prop().GetComponent<BackEnd::Operation_ChangeLocalPosition>();
    ASSERT_NE(move, nullptr);
    // Read before the move starts. The prop stands at z 150 and the curve runs straight from 0 to
    // 1 within 1 s, so at half time it should be about 5 of the 10 units along.
    const float z0 = stage.Prop().RootObject()->LocalPosition.z;
    move->Action();
    const float start = stage.battle->level->CurrentTime;
    stage.battle->RunUntil([&] { return stage.battle->level->CurrentTime - start > 0.5f; });
    const float half = stage.Prop().RootObject()->LocalPosition.z;
    EXPECT_GT(half, z0 + 3.0f);
    EXPECT_LT(half, z0 + 7.0f);
    // Half a second past the end of the move, z must still be at the target and not beyond it.
    stage.battle->RunUntil([&] { return stage.battle->level->CurrentTime - start > 1.5f; });
    EXPECT_NEAR(stage.Prop().RootObject()->LocalPosition.z, 160.0f, 0.2f);
}

TEST(Scripting, AClipMovesItsObjectAndItsStopCommandsRunOnce) {
    Stage stage(R"({"head":{},"root":{"childs":[{"puid":1,"comp":[]}],"comp":[
        {"_type":123,"_puid":1,"wtType":1,"anim_clips":1,"_speed":1,"cmdOnStop":{"lst":[{"bid":3}]},
         "_clip_0":{"_looped":0,"1":{"m_LocalPosition.z":"0:0:10:10;1:10:10:10"}}}]}})");
    BackEnd::BackendObject* part = stage.Prop().GetObjectByPUID(1);
    ASSERT_NE(part, nullptr);
    // The clip is already running when this is taken, so the halfway check allows a band of 3 to 7
    // around the 5 that the straight curve from 0 to 10 gives.
    const float start = stage.battle->level->CurrentTime;
    stage.battle->RunUntil([&] { return stage.battle->level->CurrentTime - start > 0.5f; });
    EXPECT_GT(part->LocalPosition.z, 3.0f);
    EXPECT_LT(part->LocalPosition.z, 7.0f);
    EXPECT_NE(stage.battle->level->State(), Core::LevelState::Ended);
    stage.battle->RunUntil([&] { return stage.battle->level->CurrentTime - start > 1.2f; });
    EXPECT_FLOAT_EQ(part->LocalPosition.z, 10.0f);
    // The clip's stop command ends the level, which makes the level state the sign that it ran; at
    // half time the level was still going.
    EXPECT_EQ(stage.battle->level->State(), Core::LevelState::Ended);
}

TEST(Scripting, ALoopedTimelineFiresEveryCycleAndACommandTimelineRunsItsFrames) {
    // The gun, component 3, starts switched off with no emitters, so it serves just to receive the
    // switching. The first timeline turns it on at 0.25 and off at 0.75 of each 1 s cycle. The
    // second starts a move to z 170 at 0.1 s that takes 0.5 s and so is over well before the check
    // at 3 s.
    Stage stage(R"({"head":{},"root":{"comp":[
        {"_type":301,"_puid":1,"looped":1,"cycleLength":1,"events":[{"t":0.25,"cmp":3,"act":1},{"t":0.75,"cmp":3,"act":2}]},
        {"_type":307,"_puid":2,"cycleLength":2,"timelineCommands":{"lst":[{"t":0.1,"cmd":{"bid":5,"newPosition":"0;100;170","changeTime":0.5,"changeCurve":"0:0:1:1;1:1:1:1"}}]}},
        {"_type":180,"_puid":3,"_off":1,"interval":-1,"emitters":[]}]}})");
    const float start = stage.battle->level->CurrentTime;
    stage.battle->RunUntil([&] { return stage.battle->level->CurrentTime - start > 3.0f; });
    int switchedOn = 0;
    for (const auto& e : stage.battle->events)
        switchedOn += e.EntityIID == 4 && e.ComponentPUID == 3 && e.EventNumber() == 1;
    // Three seconds hold the switches at 0.25, 1.25 and 2.25 s. The measuring starts a little
    // after the timeline did, so a fourth at 3.25 s of its own time is allowed for.
    EXPECT_GE(switchedOn, 3);
    EXPECT_LE(switchedOn, 4);
    EXPECT_NEAR(stage.Prop().RootObject()->LocalPosition.z, 170.0f, 0.5f);
    // A timeline record with neither a PUID nor a cycle length has to be refused by the parser.
    core::Json root = core::ParseJson(R"({"_type":301,"events":[]})");
    EXPECT_THROW(BackEnd::BackComponent::Parse(root), BackEnd::BackComponentException);
}

// A clock entity whose timeline switches on its gun 0.25 s in, and a lamp with a gun of
// the same PUID; the clock carries the given modifications of its timeline.
std::unique_ptr<Battle> ClockAndLamp(TestResources& resources, const std::string& modifs) {
    // The battle returned keeps a pointer to resources, so the caller must keep them alive for as
    // long as it uses the battle.
    resources.extra["data/entities/clock"] = R"({"head":{},"root":{"comp":[
        {"_type":301,"_puid":1,"cycleLength":1,"events":[{"t":0.25,"cmp":3,"act":1},{"t":0.5,"cmp":3,"act":2}]},
        {"_type":180,"_puid":3,"_off":1,"interval":-1,"emitters":[]}]}})";
    resources.extra["data/entities/lamp"] =
        R"({"head":{},"root":{"comp":[{"_type":180,"_puid":3,"_off":1,"interval":-1,"emitters":[]}]}})";
    resources.extra["data/levels/clock"] =
        R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
        R"("entities":[{"object":"clock","iid":4,"pos":"0;100;150","aAct":1,"aPoint":"0;100;0","modif":{"modif":[)" +
        modifs +
        R"(]}},{"object":"lamp","iid":5,"pos":"0;100;150","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}}]})";
    auto battle = std::make_unique<Battle>("clock", DefaultPlayer(), &resources);
    battle->Touch();
    battle->RunUntil([&] { return battle->level->State() == Core::LevelState::Process; });
    const float start = battle->level->CurrentTime;
    // 0.4 s lies between the event at 0.25 s that switches the gun on and the one at 0.5 s that
    // switches it off, so an unmodified clock is caught with its gun on.
    battle->RunUntil([&] { return battle->level->CurrentTime - start > 0.4f; });
    return battle;
}

bool GunOn(Battle& battle, int32_t iid) {
    // Both guns have PUID 3, so the entity's iid decides which one is asked. The entity and the
    // gun must exist.
    return battle.level->GetEntity(iid)->GetComponentByPUID(3)->IsActive();
}

TEST(Scripting, ALevelModificationRetargetsOrTrimsATimeline) {
    {
        TestResources resources;
        // With no modification the event acts on the clock's own gun and leaves the lamp alone.
        auto battle = ClockAndLamp(resources, "");
        EXPECT_TRUE(GunOn(*battle, 4));
        EXPECT_FALSE(GunOn(*battle, 5));
    }
    {
        // The event's entity is set only by a modification: the lamp's gun goes on instead.
        TestResources resources;
        auto battle =
            ClockAndLamp(resources, R"({"component":1,"path":"_events.Array.data[0]._iid","value":"5"})");
        EXPECT_FALSE(GunOn(*battle, 4));
        EXPECT_TRUE(GunOn(*battle, 5));
    }
    {
        // Trimmed to its first event, the timeline no longer switches the gun off.
        TestResources resources;
        auto battle = ClockAndLamp(resources, R"({"component":1,"path":"_events.Array.size","value":"1"})");
        // The limit is level time 3 s, long after the 0.5 s at which the removed second event
        // would have switched the gun off.
        battle->RunUntil([&] { return battle->level->CurrentTime > 3.0f; });
        EXPECT_TRUE(GunOn(*battle, 4));
    }
}

TEST(Scripting, BadTimelineModificationsAreLoggedOrFailTheLoad) {
    {
        // References to what is not there are logged and leave the event as it was.
        TestResources resources;
        // The expected lines are announced before the load because loading is what logs them. A
        // _target is written as entity:component: there is no entity 9 in the level, and the lamp,
        // entity 5, has no component 7.
        testing_support::ExpectLog entity(core::LogLevel::Error, "Entity not found 9");
        testing_support::ExpectLog component(core::LogLevel::Error,
                                             "Component PUID 7 not found for entity 5");
        auto battle = ClockAndLamp(resources,
                                   R"({"component":1,"path":"_events.Array.data[0]._target","value":"9:3"},)"
                                   R"({"component":1,"path":"_events.Array.data[1]._target","value":"5:7"})");
        EXPECT_TRUE(GunOn(*battle, 4));
    }
    // In turn: a target without its component part, an index past the two events, a time that is
    // no number, and an _iid with no such entity. The last differs from _target, where a missing
    // entity is merely logged.
    const char* failing[] = {
        R"({"component":1,"path":"_events.Array.data[0]._target","value":"5"})",
        R"({"component":1,"path":"_events.Array.data[2]._time","value":"1"})",
        R"({"component":1,"path":"_events.Array.data[0]._time","value":"soon"})",
        R"({"component":1,"path":"_events.Array.data[0]._iid","value":"8"})",
    };
    for (const char* modif : failing) {
        SCOPED_TRACE(modif);
        // Fresh resources for each case, so no level text is carried over to the next one.
        TestResources resources;
        EXPECT_THROW(ClockAndLamp(resources, modif), Core::LoadError);
    }
}

// A prop whose completion operation waits 4 s of its own.
constexpr const char* kFinish = R"({"head":{},"root":{"comp":[{"_type":203,"_puid":1,"delay":4}]}})";

// Seconds of level time from firing the completion to the level's end.
float SecondsToEnd(Stage& stage) {
    // Each failure returns -1, which is below any expected delay and so fails the caller's lower
    // bound. EXPECT is used with an explicit return because a fatal ASSERT is allowed only in
    // functions returning void.
    auto* finish = stage.Prop().GetComponentByPUID(1);
    EXPECT_NE(finish, nullptr);
    if (!finish) return -1.0f;
    const float fired = stage.battle->level->CurrentTime;
    finish->Action();
    // The limit of 10 s is absolute level time and leaves ample room for the longest delay used, 4
    // s.
    stage.battle->RunUntil([&] { return stage.battle->level->State() == Core::LevelState::Ended; }, 10.0f);
    if (stage.battle->level->State() != Core::LevelState::Ended) return -1.0f;
    return stage.battle->level->CurrentTime - fired;
}

TEST(Scripting, ALevelModificationSetsTheCompletionDelay) {
    struct Case {
        const char* modification;
        float seconds;
    };
    // The empty modification shows the template's own 4 s. The case of 0 replaces it too, so zero
    // counts as a value given and not as unset; its lower bound of 0 still rejects a failed run.
    const Case cases[] = {
        {"", 4.0f},
        {R"({"component":1,"path":"_delay","value":"0.5"})", 0.5f},
        {R"({"component":1,"path":"_delay","value":"1.25"})", 1.25f},
        {R"({"component":1,"path":"_delay","value":"0"})", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modification);
        Stage stage(kFinish, c.modification);
        // Completion comes at the first update at least that long after the firing.
        const float seconds = SecondsToEnd(stage);
        EXPECT_GE(seconds, c.seconds);
        EXPECT_LT(seconds, c.seconds + 0.05f);
    }
}

TEST(Scripting, TheCompletionOperationRefusesOtherPathsAndBadDelays) {
    {
        testing_support::ExpectLog refused(
            core::LogLevel::Warning,
            "Unknown property modificator 'delay' for component Operation_CompliteLevel");
        // The template's key is "delay", but the path a modification must use is "_delay". The
        // plain name is refused with a warning, the load goes on and the 4 s stay.
        Stage stage(kFinish, R"({"component":1,"path":"delay","value":"0.5"})");
        const float seconds = SecondsToEnd(stage);
        EXPECT_GE(seconds, 4.0f);
    }
    // Unlike an unknown path, a known path with a value that is no number stops the load.
    EXPECT_THROW(Stage(kFinish, R"({"component":1,"path":"_delay","value":"soon"})"), Core::LoadError);
}

} // namespace
} // namespace battle_test
