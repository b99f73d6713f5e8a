#include "domain/simulation/BattleHarness.h"

#include "core/math/Rotation.h"
#include "domain/simulation/entities/BackendObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battle_test {
namespace {

// Where the object's forward axis points, as a heading in degrees about the up axis.
float Heading(const BackEnd::BackendObject& object) {
    const core::Vec3 forward = core::Rotate(object.LocalRotation, core::Vec3(0.0f, 0.0f, 1.0f));
    return std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
}

TEST(Motion, ARotationByCurveTurnsAbsolutelyRelativelyOrNotAtAllByItsType) {
    // Three spinners that start turned 30 degrees, each with a curve that holds 90.
    TestResources resources;
    for (int type : {0, 1, 2})
        resources.extra["data/entities/spinner" + std::to_string(type)] =
            R"({"head":{},"root":{"comp":[{"_type":126,"_puid":1,"wtType":)" + std::to_string(type) +
            R"(,"curve":"0:90:0:0;10:90:0:0"}]}})";
    std::string entities;
    for (int type : {0, 1, 2})
        entities += std::string(type ? "," : "") + R"({"object":"spinner)" + std::to_string(type) +
                    R"(","iid":)" + std::to_string(10 + type) +
                    R"(,"pos":"0;100;150","rot":"0;30;0","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
    resources.extra["data/levels/spin"] =
        R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},"entities":[)" +
        entities + "]}";
    Battle battle("spin", DefaultPlayer(), &resources);
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    for (int i = 0; i < 10; ++i)
        battle.Frame(16);

    EXPECT_NEAR(Heading(*battle.level->GetEntity(10)->RootObject()), 30.0f, 0.1f);  // no type: left be
    EXPECT_NEAR(Heading(*battle.level->GetEntity(11)->RootObject()), 90.0f, 0.1f);  // absolute
    EXPECT_NEAR(Heading(*battle.level->GetEntity(12)->RootObject()), 120.0f, 0.1f); // on from its start
}

} // namespace
} // namespace battle_test
