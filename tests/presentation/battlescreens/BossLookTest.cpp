// Pictures of the bosses over their own ground for a person to look at, not a check:
// set TARVOK_BOSS_LOOK to a folder and each boss level is flown with an untouchable
// jet until its boss has come down, drawing a few frames of the fight there.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/entities/EntityKinds.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "support/LogGuard.h"

#include <cstdio>
#include <cstdlib>

namespace screens_test {
namespace {

class BossLook : public BattleFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (!DrawInto("TARVOK_BOSS_LOOK")) GTEST_SKIP() << "set TARVOK_BOSS_LOOK to draw the bosses";
        BattleFixture::SetUp();
    }
};

TEST_P(BossLook, DrawsTheBossOverItsGround) {
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    const std::string level = GetParam();
    PushBattle(level);
    ASSERT_TRUE(StartLevel());
    auto& back = *battle->LevelBack();
    auto boss = [&] {
        for (const auto& entity : back.Entities())
            if (entity->IsActivated() && (entity->Flags & Tarvok::Battle::BackEnd::EntityFlags::Boss))
                return true;
        return false;
    };
    const bool reached = game->StepUntil(
        [&] {
            back.Players()[0]->PlaneComponent->TurnOnImmortal(10.0f);
            return boss();
        },
        240.0);
    ASSERT_TRUE(reached) << "no boss came in " << level;
    std::printf("%s: boss at scroll %.1f\n", level.c_str(), back.ScrollingOffset);
    // The boss wakes well ahead of the picture and comes down into it over a few seconds more.
    for (int shot = 0; shot < 4; ++shot) {
        game->StepUntil(
            [&] {
                back.Players()[0]->PlaneComponent->TurnOnImmortal(10.0f);
                return false;
            },
            shot == 0 ? 36.0 : 5.0);
        game->SavePng(look / (level + "-" + std::to_string(shot) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BossLook, ::testing::Values("company_1_05", "company_1_11"));

} // namespace
} // namespace screens_test
