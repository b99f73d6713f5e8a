// A jet that hides as far forward as it can fly still comes under every boss's fire,
// so no boss fight can be waited out there.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/entities/EntityKinds.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace screens_test {
namespace {

class BossReach : public BattleFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BossReach, TheBossHitsAJetHeldAtTheFrontOfTheFrame) {
    PushBattle(GetParam());
    ASSERT_TRUE(StartLevel());
    auto& back = *battle->LevelBack();
    auto& player = *back.Players()[0];
    // Enough hit points to sit out the whole fight, and guns that cannot end it.
    player.PlayerDest->SetMaxHP(10000000);
    player.PlaneComponent->AddDamageMultipler(0.0f);
    auto& controll = battle->LevelFront()->Connection().Controll;
    auto hold = [&](float y) {
        return [&, y] {
            controll.sCotrollType = Tarvok::Battle::Core::ControllType::Direct;
            controll.ControllTargetOffset = {0.0f, y};
            for (const auto& entity : back.Entities())
                if (entity->IsActivated() && (entity->Flags & Tarvok::Battle::BackEnd::EntityFlags::Boss))
                    return true;
            return false;
        };
    };
    ASSERT_TRUE(game->StepUntil(hold(0.0f), 240.0)) << "no boss in " << GetParam();
    // The boss comes down into the picture and settles; then the jet goes as far forward as it can.
    game->StepUntil([&] { return !hold(0.0f)() && false; }, 30.0);
    const int32_t before = player.PlayerDest->Hp;
    game->StepUntil([&] { return !hold(1000.0f)() && false; }, 15.0);
    EXPECT_LT(player.PlayerDest->Hp, before) << "the boss of " << GetParam() << " never reached the jet";
}

INSTANTIATE_TEST_SUITE_P(Levels, BossReach,
                         ::testing::Values("company_1_03", "company_1_05", "company_1_07", "company_1_09",
                                           "company_1_11", "company_1_12"));

} // namespace
} // namespace screens_test
