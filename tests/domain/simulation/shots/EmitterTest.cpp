/*
 * Builds gun entities from inline JSON and checks how their emitters place barrels, order shots,
 * time bursts and spread pellets. Each emitter test hands a template to GunRange, which loads a
 * one-entity level around it and returns once that level is in Process. Shots are then read from
 * the shot manager's update data, or from the list the harness gathers while frames run. The last
 * test needs no battle and creates shots straight from JSON.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/shots/MoreControllers.h"
#include "domain/simulation/shots/MoreEmitters.h"

#include "core/math/Random.h"

#include <cmath>
#include <gtest/gtest.h>

namespace battle_test {
namespace {

// A level whose only placed entity is the "gun" template, activated at once.
struct GunRange {
    // Both resources are registered before the Battle is built, because it is given the level's
    // name and the address of resources. The wait for Process and one more frame come last, so a
    // test can use the gun as soon as the constructor returns.
    explicit GunRange(const std::string& gunTemplate) {
        resources.extra["data/entities/gun"] = gunTemplate;
        resources.extra["data/levels/range"] =
            R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
            R"("entities":[{"object":"gun","iid":4,"pos":"0;100;120","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}}]})";
        battle = std::make_unique<Battle>("range", DefaultPlayer(), &resources);
        battle->Touch();
        battle->RunUntil([&] { return battle->level->State() == Core::LevelState::Process; });
        battle->Frame(16);
    }
    // 4 is the iid given to the gun in the level JSON; the tests pick out its shots by the same
    // number.
    BackEnd::EntityBack& Gun() { return *battle->level->GetEntity(4); }
    // Must stay declared before battle: members are destroyed in reverse order, so the battle that
    // was given this address goes first.
    TestResources resources;
    std::unique_ptr<Battle> battle;
};

TEST(Emitters, BarrelLayoutsOfArraysAndSprays) {
    GunRange range(R"({"head":{},"root":{"comp":[
        {"_type":162,"_puid":1,"width":2,"height":3,"stepx":4,"stepy":2,"bltController":{"type":1}},
        {"_type":161,"_puid":2,"shots":4,"ark":30,"radius":1,"bltController":{"type":1}}]}})");
    auto* array = range.Gun().GetComponent<BackEnd::LinearArrayShotEmitter>();
    auto* spray = range.Gun().GetComponent<BackEnd::SprayShotEmitter>();
    ASSERT_TRUE(array && spray);
    // Barrels are numbered row by row. In a grid two wide, id 5 is column 1 of row 2, so x = 1 * 4
    // and y = 2 * 2.
    const auto& b = array->Barrels();
    ASSERT_EQ(b.size(), 6u);
    for (int id : {0, 2, 4})
        EXPECT_FLOAT_EQ(b[static_cast<size_t>(id)].Position.x, 0.0f);
    for (int id : {1, 3, 5})
        EXPECT_FLOAT_EQ(b[static_cast<size_t>(id)].Position.x, 4.0f);
    EXPECT_FLOAT_EQ(b[5].Position.y, 4.0f);
    // The step is the full 60 degrees divided by 4 shots, 15, counted from -30; the last barrel
    // therefore points at 15 and none at +30.
    const float expected[] = {-30.0f, -15.0f, 0.0f, 15.0f};
    ASSERT_EQ(spray->Barrels().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const core::Vec3 d = spray->Barrels()[i].Direction;
        EXPECT_NEAR(std::atan2(d.x, d.z) * 180.0f / 3.1415927f, expected[i], 0.01f);
    }
}

TEST(Emitters, SequentialVolleysWalkTheBarrelsFromTheSecond) {
    GunRange range(R"({"head":{},"root":{"comp":[
        {"_type":162,"_puid":1,"volley":4,"width":3,"height":1,"stepx":1,"spdMul":1,"bltController":{"type":1,"spd":10}}]}})");
    auto* array = range.Gun().GetComponent<BackEnd::LinearArrayShotEmitter>();
    for (int i = 0; i < 4; ++i)
        array->Shot();
    // No frame runs after the four calls, so the shots are taken from the manager itself and not
    // from the harness's list.
    std::vector<int> barrels;
    for (const auto& added : *range.battle->level->ShotManager().GetUpdateData().AddedShots)
        if (added.EntityID == 4) barrels.push_back(added.EmitterBarrel);
    EXPECT_EQ(barrels, (std::vector<int>{1, 2, 0, 1}));
}

TEST(Emitters, BurstsFireInGroupsAndAShotgunKeepsItsSpeed) {
    GunRange range(R"({"head":{},"root":{"comp":[
        {"_type":182,"_puid":1,"delay":0.1,"burstLength":3,"shotIval":0.1,"burstIval":2,"emitters":[2]},
        {"_type":160,"_puid":2,"spdMul":1,"bltController":{"type":1,"spd":10}},
        {"_type":166,"_puid":3,"shotCount":0,"spdMul":2,"bltController":{"type":1}}]}})");
    const float start = range.battle->level->CurrentTime;
    // The second group ends near 2.5 s (0.1 delay, 0.2 for three shots, 2.0 pause, 0.2 again), so
    // 4.5 s is enough for the six shots required below.
    range.battle->RunUntil([&] { return range.battle->level->CurrentTime - start > 4.5f; });
    // SpawnFrame is turned into seconds at 0.008 s a frame. An interval of 0.1 s is 12.5 frames
    // and so cannot be hit exactly, hence the tolerances.
    std::vector<float> frames;
    for (const auto& added : range.battle->shotsAdded)
        if (added.EntityID == 4) frames.push_back(static_cast<float>(added.SpawnFrame));
    ASSERT_GE(frames.size(), 6u);
    // Three volleys about 0.1 s apart, then about 2 s to the next group.
    EXPECT_NEAR((frames[1] - frames[0]) * 0.008f, 0.1f, 0.02f);
    EXPECT_NEAR((frames[2] - frames[1]) * 0.008f, 0.1f, 0.02f);
    EXPECT_NEAR((frames[3] - frames[2]) * 0.008f, 2.0f, 0.03f);
    // The burst lists only emitter 2, so this one is fired by hand. Its multiplier must still read
    // 2 after a shot with a shotCount of 0.
    auto* shotgun = range.Gun().GetComponent<BackEnd::ShotgunShotEmitter>();
    shotgun->Shot();
    EXPECT_FLOAT_EQ(shotgun->SpeedMultipler, 2.0f);
}

TEST(Emitters, ShotgunSpreadRepeatsWithTheBattleWhateverElseDrawsRandomNumbers) {
    const char* shotgun = R"({"head":{},"root":{"comp":[
        {"_type":180,"_puid":1,"interval":0.3,"emitters":[2]},
        {"_type":166,"_puid":2,"shotCount":5,"dispersion":20,"dispSpeed":0.5,"spdMul":1,
         "bltController":{"type":1,"spd":10}}]}})";
    auto fire = [&](uint32_t unrelatedSeed) {
        // Seeded before the range is built, so that loading the level also runs under the
        // unrelated seed.
        core::SharedRandom().Seed(unrelatedSeed);
        GunRange range(shotgun);
        range.battle->RunUntil([&] { return range.battle->shotsAdded.size() >= 15; });
        std::vector<float> directions;
        for (const auto& added : range.battle->shotsAdded)
            directions.push_back(added.Direction.x);
        return directions;
    };
    const std::vector<float> first = fire(1);
    ASSERT_GE(first.size(), 15u);
    // The vectors are compared whole, length and exact floats, so a single extra or shifted draw
    // in either run fails the test.
    EXPECT_EQ(fire(99), first);
    // The spread really spreads: the five pellets of a volley differ.
    EXPECT_NE(first[0], first[1]);
}

TEST(ShotKinds, EveryKindIsBuiltAndAnUnknownOneFails) {
    for (int type = 1; type <= 10; ++type) {
        core::Json root = core::Json::NewObject();
        root.Set("type", type);
        EXPECT_EQ(static_cast<int>(BackEnd::Shot::Create(root)->Type()), type);
    }
    core::Json bad = core::Json::NewObject();
    bad.Set("type", 11);
    // Caught by hand because the message is checked too; ADD_FAILURE is reached only if Create
    // returns for type 11, the first number past the valid ones.
    try {
        BackEnd::Shot::Create(bad);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unknown bullet controller component unsupported");
    }
}

} // namespace
} // namespace battle_test
