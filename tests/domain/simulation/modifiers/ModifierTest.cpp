/*
 * Fires a gun at placed enemies and checks what the modifiers attached to its emitter add to each
 * hit. A modifier names the emitters it listens to in in_puids, and some name another emitter to
 * fire through. The shared range builds the level and runs it until play has started; tests then
 * wait for damage on the first enemy and read hit points, effects, events or added shots. Since
 * waiting is based on lost hit points, the numbers in the checks depend on the shot damage of 10
 * set in the range.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/effects/StatusEffects.h"
#include "domain/simulation/modifiers/ImpactModifiers.h"
#include "domain/simulation/motion/Tweener.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

// A gun at z 120 firing allied shots straight ahead every 0.5 s from emitter 2, with
// the given modifier components, at enemies placed ahead of it (iids from 10 up).
struct ModifierRange {
    // The pieces are joined as plain text, so extraGunComponents must begin with a comma when it
    // is not empty, while modifiers must not, because a comma is put in front of it.
    ModifierRange(const std::string& modifiers, const std::vector<std::string>& enemyPositions,
                  const std::string& extraGunComponents = "") {
        resources.extra["data/entities/gun"] =
            R"({"head":{},"root":{"comp":[
            {"_type":180,"_puid":1,"interval":0.5,"emitters":[2]},
            {"_type":160,"_puid":2,"shotType":1,"spdMul":1,"dmg":{"v":10,"s":0},"bltController":{"type":1,"spd":100}})" +
            extraGunComponents + "," + modifiers + "]}}";
        // The collider radius of 3 puts the near edge of an enemy at z 160 at 157, the value the
        // hit point checks use. Component 122 gives the enemy the tweener that the stun test
        // expects to be stopped.
        resources.extra["data/entities/target"] =
            R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":3}],
            "comp":[{"_type":10,"_puid":1,"maxHP":{"v":1000,"s":0}},{"_type":122,"_puid":2,"wtType":1,"wtStunnable":1,"_speed":0}]}})";
        std::string entities =
            R"({"object":"gun","iid":4,"pos":"0;100;120","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
        // The first position gets iid 10, the next 11 and so on, which is how tests name their
        // targets.
        int iid = 10;
        for (const std::string& pos : enemyPositions)
            entities += R"(,{"object":"target","iid":)" + std::to_string(iid++) + R"(,"pos":")" + pos +
                        R"(","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
        resources.extra["data/levels/range"] =
            R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
            R"("entities":[)" +
            entities + "]}";
        battle = std::make_unique<Battle>("range", DefaultPlayer(), &resources);
        battle->Touch();
        battle->RunUntil([&] { return battle->level->State() == Core::LevelState::Process; });
    }
    BackEnd::DestroyableEnemy& Target(int iid) {
        return *battle->level->GetEntity(iid)->GetComponent<BackEnd::DestroyableEnemy>();
    }
    // Runs until the first enemy has been hit at least `hits` times by the gun's shots.
    void RunHits(int hits) {
        // Counts by hit points lost since the start, not since the last call: RunHits(2) waits for
        // 980 or less, even after RunHits(1). Other damage to the first enemy counts as well.
        // Nothing is reported if the time limit ends the wait, so the checks that follow have to
        // notice.
        battle->RunUntil([&] { return Target(10).Hp <= 1000 - 10 * hits; }, 30.0f);
    }
    int EventsOf(int componentPuid, int eventNumber) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise. Only events of the gun, iid 4, count,
        // as the modifiers are its components.
        for (const auto& e : battle->events)
            n += e.EntityIID == 4 && e.ComponentPUID == componentPuid && e.EventNumber() == eventNumber;
        return n;
    }
    // Declared before the battle that receives its address, so it is destroyed after it.
    TestResources resources;
    std::unique_ptr<Battle> battle;
};

TEST(Modifiers, AStunThatAlwaysWinsReportsEveryHitAndStopsTheTargetsTweeners) {
    // Three modifiers differ in one respect each: 5 has a chance above 1 and wins every time, 6
    // has a chance of 0, and 7 listens to no emitter. The first also gives its emitter id as a
    // string, which has to work like the number.
    ModifierRange range(R"({"_type":402,"_puid":5,"in_puids":["2"],"stunTimer":5,"stunChance":2},
                           {"_type":402,"_puid":6,"in_puids":[2],"stunTimer":5,"stunChance":0},
                           {"_type":402,"_puid":7,"in_puids":[],"stunTimer":5,"stunChance":2})",
                        {"0;100;160"});
    range.RunHits(2);
    // The second hit comes while the 5 s stun of the first still lasts, and it is reported all the
    // same.
    EXPECT_EQ(range.EventsOf(5, 10), 2);
    EXPECT_EQ(range.EventsOf(6, 10), 0);
    EXPECT_EQ(range.EventsOf(7, 10), 0);
    auto* move = range.battle->level->GetEntity(10)->GetComponent<BackEnd::Tweener>();
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(move->IsActive());
}

TEST(Modifiers, AVolumeBlastHurtsEveryEnemyInItsCircleByTheFallOff) {
    // Worth 0.5 everywhere: 50 of 100 to each enemy whose colliders meet the circle.
    ModifierRange range(R"({"_type":404,"_puid":5,"in_puids":[2],"explRaidus":10,"explDamage":100,
                           "damageAtRadius":"0:0.5:0:0;1:0.5:0:0"})",
                        {"0;100;160", "5;100;160", "40;100;160"});
    range.RunHits(1);
    // RunHits stops as soon as the shot's own damage shows, so one more frame leaves time for what
    // the modifier does.
    range.battle->Frame(16);
    // The enemy that was shot takes both the shot and the blast, 1000 - 10 - 50 = 940. Its
    // neighbour takes the blast alone, and the third, 40 to the side, lies outside the circle of
    // 10.
    EXPECT_EQ(range.Target(10).Hp, 1000 - 10 - 50);
    EXPECT_EQ(range.Target(11).Hp, 1000 - 50);
    EXPECT_EQ(range.Target(12).Hp, 1000);
    EXPECT_EQ(range.EventsOf(5, 10), 1);
}

TEST(Modifiers, IncendiaryHitsSetTheNearEnemiesBurningAndLaterHitsRestartIt) {
    ModifierRange range(R"({"_type":405,"_puid":5,"in_puids":[2],"addedComp":500,"effectDuration":3,
                           "effectRange":10})",
                        {"0;100;160", "6;100;160", "60;100;160"});
    range.RunHits(1);
    range.battle->Frame(16);
    auto burning = [&](int iid) {
        return range.battle->level->GetEntity(iid)->GetComponents<BackEnd::FlamingEffect>().size();
    };
    EXPECT_EQ(burning(10), 1u);
    EXPECT_EQ(burning(11), 1u);
    EXPECT_EQ(burning(12), 0u);
    // Fewer than three fresh enemies near: every near one gets another effect.
    range.RunHits(2);
    range.battle->Frame(16);
    // The second hit adds an effect beside the first instead of replacing it. With shots 0.5 s
    // apart, the first effect of 3 s is still there to be counted.
    EXPECT_EQ(burning(10), 2u);
}

TEST(Modifiers, ARicochetFiresItsOutputEmitterFromTheHitPoint) {
    // The puid key names the emitter to fire through. The gun has no emitter 99, so the second
    // modifier must add nothing and do no harm.
    ModifierRange range(R"({"_type":400,"_puid":5,"in_puids":[2],"puid":3},
                           {"_type":400,"_puid":6,"in_puids":[2],"puid":99})",
                        {"0;100;160"},
                        R"(,{"_type":160,"_puid":3,"shotType":1,"spdMul":1,"dmg":{"v":1},
                           "bltController":{"type":1,"spd":100}})");
    range.RunHits(1);
    range.battle->Frame(16);
    int ricochets = 0;
    for (const auto& added : range.battle->shotsAdded) {
        // The gun's controller fires emitter 2 only, so a shot from emitter 3 can only come from
        // the modifier.
        if (added.EmitterPUID != 3) continue;
        ++ricochets;
        EXPECT_NEAR(added.Position.y, 157.0f, 3.5f);
        EXPECT_GE(added.Direction.y, -1e-4f) << "within a half turn of forward";
    }
    EXPECT_EQ(ricochets, 1);
}

TEST(Modifiers, WarheadsSprayFromTheHitPointAndTheExplosiveModifierStaysInert) {
    ModifierRange range(R"({"_type":403,"_puid":5,"in_puids":[2],"puid":3},
                           {"_type":401,"_puid":6,"in_puids":[2],"explChance":"0:1:0:0","maxDistance":50})",
                        {"0;100;160"},
                        R"(,{"_type":161,"_puid":3,"shots":3,"ark":30,"radius":1,"shotType":1,"spdMul":1,
                           "dmg":{"v":1},"bltController":{"type":1,"spd":100}})");
    range.RunHits(1);
    range.battle->Frame(16);
    int warheads = 0;
    for (const auto& added : range.battle->shotsAdded) {
        if (added.EmitterPUID != 3) continue;
        ++warheads;
        // The tolerance is 1 wider than for the ricochet, in line with the emitter's radius of 1.
        EXPECT_NEAR(added.Position.y, 157.0f, 4.5f);
    }
    EXPECT_EQ(warheads, 3);
    // Modifier 401 listens to the same emitter and has a chance curve of 1, yet it sends no event.
    // The hit points below also leave no room for damage from it.
    EXPECT_EQ(range.EventsOf(6, 10), 0);
    // The shot takes 10 and the three warheads 1 each, which leaves 987.
    EXPECT_EQ(range.Target(10).Hp, 1000 - 10 - 3);
}

TEST(Modifiers, AnIncendiaryHitOnABossDoesNothing) {
    ModifierRange range(R"({"_type":405,"_puid":5,"in_puids":[2],"addedComp":500,"effectDuration":3})",
                        {"0;100;160"});
    // Has to be set before the first shot lands, because that hit is the one the modifier must
    // ignore.
    range.battle->level->GetEntity(10)->Flags |= BackEnd::EntityFlags::Boss;
    range.RunHits(1);
    range.battle->Frame(16);
    EXPECT_TRUE(range.battle->level->GetEntity(10)->GetComponents<BackEnd::FlamingEffect>().empty());
}

} // namespace
} // namespace battle_test
