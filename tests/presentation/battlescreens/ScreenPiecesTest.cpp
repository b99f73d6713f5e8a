// The figures the battle screens compute, and the HUD pieces over a running battle.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "apart/battlescreens/preview/BattleComplited_Test.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/core/LevelProgress.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battlescreens/bars/HealthBars.h"
#include "presentation/battlescreens/bars/WarningScreen.h"
#include "presentation/battlescreens/gui/BattleGuiController.h"
#include "presentation/battlescreens/hud/HitHealUIController.h"
#include "presentation/battlescreens/hud/HudCounters.h"
#include "presentation/battlescreens/results/BattleFailed.h"
#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/battlescreens/results/StarsBlock.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/elements/Metrics.h"

#include <array>
#include <gtest/gtest.h>

namespace screens_test {
namespace {

namespace Screens = Tarvok::Emvironments::Battle;

// Icons stand 286 apart around a centre of 0, so a full row lies at -429, -143, 143 and 429. In a
// last row of three the place follows the index's remainder by 3: 0 is left, 1 the middle, 2
// right. With seven rewards, index 4 gives 1 (0), index 5 gives 2 (286) and index 6 gives 0
// (-286).
TEST(ScreenFigures, RewardIconsFillRowsOfFourAndALastRowOfThreeFollowsTheIndex) {
    // Seven rewards: the second row puts the fifth in the middle, the sixth right, the seventh left.
    const std::array<float, 7> seven = {-429, -143, 143, 429, 0, 286, -286};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(Screens::PlaceReward(i, 7).center, seven[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Screens::PlaceReward(i, 7).row, i / 4);
    }
    // Rows of two and one keep list order.
    EXPECT_FLOAT_EQ(Screens::PlaceReward(4, 6).center, -143);
    EXPECT_FLOAT_EQ(Screens::PlaceReward(5, 6).center, 143);
    EXPECT_FLOAT_EQ(Screens::PlaceReward(0, 1).center, 0);
    // Eleven: right, left, middle.
    EXPECT_FLOAT_EQ(Screens::PlaceReward(8, 11).center, 286);
    EXPECT_FLOAT_EQ(Screens::PlaceReward(9, 11).center, -286);
    EXPECT_FLOAT_EQ(Screens::PlaceReward(10, 11).center, 0);
}

// The multiplier starts at 1 and gains one each for saving all the agents, destroying all the
// enemies and taking no hit. The maximum is 4 when agents were spawned and 3 when none were. With
// 50 of 50 enemies, 11 of 12 agents and no hit it is 1 + 1 + 1 = 3 out of 4. The percentage is
// cut, not rounded: 999 of 1000 gives 99. A level with no enemies gives 0 percent and earns no
// point for a full kill.
TEST(ScreenFigures, TheMultiplierCountsRescuesAFullKillAndNoHit) {
    struct Case {
        int spawned, destroyed, agents, saved;
        bool hit;
        int percent, multiplier, maxMultiplier;
    };
    const Case cases[] = {
        {50, 50, 12, 12, false, 100, 4, 4}, // everything
        {50, 50, 0, 0, false, 100, 3, 3},   // no agents: three at most
        {50, 50, 12, 11, false, 100, 3, 4}, // one agent lost
        {1000, 999, 0, 0, true, 99, 1, 3},  // 99.9 % is not all
        {0, 0, 0, 0, true, 0, 1, 3},        // no enemy at all divides by nothing
    };
    for (const Case& c : cases) {
        Tarvok::Battle::Core::LevelProgress progress;
        progress.SpawnedEnemyCount = c.spawned;
        progress.DestroyedEnemyCount = c.destroyed;
        progress.AgentsSpawned = c.agents;
        progress.AgentsSaved = c.saved;
        progress.Hited = c.hit;
        progress.Scores = 7250;
        const Screens::ResultFigures f = Screens::ResultFigures::From(progress);
        EXPECT_EQ(f.percentDestroedEnemies, c.percent) << c.spawned << "/" << c.destroyed;
        EXPECT_EQ(f.multiplier, c.multiplier) << c.spawned << "/" << c.destroyed;
        EXPECT_EQ(f.maxMultiplier, c.maxMultiplier);
        EXPECT_EQ(f.totalScore, c.multiplier * 7250);
    }
}

// 15 * 1.3f lands exactly on 19.5 in single precision and goes to the even 20; in double precision
// the product stays just below 19.5 and would give 19. 5 * 1.3f becomes 6.5 and goes down to the
// even 6, where rounding halves up would give 7.
TEST(ScreenFigures, BoostedStarsRoundHalvesToEvenInSinglePrecision) {
    EXPECT_EQ(Screens::StarsBlock::Modified(15, 1.3f), 20);
    EXPECT_EQ(Screens::StarsBlock::Modified(5, 1.3f), 6);
    EXPECT_EQ(Screens::StarsBlock::Modified(10, 1.3f), 13);
    EXPECT_EQ(Screens::StarsBlock::Modified(10, 1.6f), 16);
}

// The cutter runs from 6 to 94, that is 6 + 88 * health: 0.42 gives 6 + 36.96 = 42.96. The text is
// rounded to a whole percent and padded to two digits, so 0.996 already reads 100% and 0.004 still
// reads 00%, while the cutter keeps the exact share.
TEST(ScreenFigures, HealthShowsAsACutterShareAndAPercentText) {
    std::array<std::string, 110> cache;
    struct Case {
        float health;
        float cutter;
        const char* text;
    };
    for (const Case& c :
         {Case{0.0f, 6.0f, "00%"}, Case{1.0f, 94.0f, "100%"}, Case{0.004f, 6.352f, "00%"},
          Case{0.996f, 93.648f, "100%"}, Case{0.05f, 10.4f, "05%"}, Case{0.42f, 42.96f, "42%"}}) {
        EXPECT_NEAR(Screens::CutterPercent(c.health), c.cutter, 1e-3) << c.health;
        EXPECT_EQ(Screens::PercentText(cache, c.health), c.text) << c.health;
    }
    // A value seen before reuses its text.
    EXPECT_EQ(&Screens::PercentText(cache, 0.42f), &Screens::PercentText(cache, 0.4201f));
}

using HudPieces = BattleFixture;

TEST_F(HudPieces, HitsFlashByTheirLossAndAddUpWithinASecond) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    Screens::HitHealUIController* flash = battle->BattleGUI().HitHeal();
    ASSERT_NE(flash, nullptr);
    // More than a second passes first, so that nothing from the level's start can be added to the
    // first hit.
    game->StepFor(1.1);
    flash->Hit(0.9f);
    EXPECT_NEAR(flash->LastHitPeak(), 0.4f, 1e-5);
    game->StepFor(0.5);
    flash->Hit(0.85f);
    EXPECT_FLOAT_EQ(flash->LastHitPeak(), 1.0f) << "0.15 plus the stored 0.1";
    game->StepFor(1.2);
    flash->Hit(0.95f);
    EXPECT_NEAR(flash->LastHitPeak(), 0.2f, 1e-5) << "a second later the sum starts again";
    // This follows with no step between, so the loss is 0.3 + 0.05 and four times that, 1.4, is
    // cut to 1.
    flash->Hit(0.7f);
    EXPECT_FLOAT_EQ(flash->LastHitPeak(), 1.0f);
}

TEST_F(HudPieces, TheChainBarShowsTheTierWordAndTheKillsIntoIt) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    Screens::ChainState* chain = battle->BattleGUI().Chain();
    ASSERT_NE(chain, nullptr);
    // Before any chain the label holds a single space, not an empty text, and the fill is hidden.
    EXPECT_EQ(chain->tierLabel().text(), " ");
    EXPECT_FALSE(chain->progressFill().bVisible());
    chain->SetTier(8);
    chain->SetProgress(10);
    EXPECT_EQ(chain->tierLabel().text(), "GODLIKE");
    EXPECT_TRUE(chain->progressFill().bVisible());
    // The fill's size is read only after a frame has run. Ten kills in tier 8 fill the whole
    // track, whose width constant is scaled by pointScale to compare with the element's size.
    game->Step();
    EXPECT_NEAR(chain->progressFill().v2Size().x,
                Screens::ChainState::kTrackWidth * Nimbra::UI::Metrics::pointScale, 1.0f);
}

// The bar hangs on a bare scene object, so nothing in the battle changes its health and only the
// test's own calls restart the four seconds. The checks at 3.9 and 4.1 seconds close in on that
// limit, and the bar must show again within the SetHealth call itself, before any step.
TEST_F(HudPieces, ThePlayersBarFadesAfterFourQuietSecondsAndReturnsOnTheNextChange) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    core::Ref<engine::SceneObject> target = engine::SceneObject::Create("jet");
    auto bar = Nimbra::UI::New<Screens::FullPlayerHeathBar>(*target);
    bar->SetHealth(0.5f);
    game->StepFor(3.9);
    EXPECT_FALSE(bar->Hidden());
    game->StepFor(0.2);
    EXPECT_TRUE(bar->Hidden());
    bar->SetHealth(0.4f);
    EXPECT_FALSE(bar->Hidden());
    EXPECT_EQ(bar->label().text(), "40%");
}

TEST_F(HudPieces, TheWarningBandCrossesAndGoesAfterItsTime) {
    PushBattle();
    auto band = Nimbra::UI::New<Screens::WarningScreen>("DANGER");
    // At 4.3 seconds the band still exists but each half has moved one full width away from it; by
    // 4.7 it must have removed itself.
    game->StepFor(4.3);
    EXPECT_FALSE(band->IsRemoved());
    const float x = band->v2Position().x, width = band->v2Size().x;
    EXPECT_NEAR(band->topHalf().v2Position().x - x, -width, 2.0f) << "the top half leaves to the left";
    EXPECT_NEAR(band->bottomHalf().v2Position().x - x, width, 2.0f) << "the bottom half leaves to the right";
    game->StepFor(0.4);
    EXPECT_TRUE(band->IsRemoved());
}

TEST_F(HudPieces, ThePreviewRunsRewardsResultsThenTheUnlockPageThenStartsAgainAbove) {
    // On a battle's screen, where the result screens show: the home's own bars lie above depth 100.
    PushBattle();
    // Holding a Ref keeps the preview alive after it leaves the screen, so IsRemoved can still be
    // asked at the end.
    core::Ref<Screens::BattleComplited_Test> preview = Nimbra::UI::New<Screens::BattleComplited_Test>();
    ASSERT_NE(preview->Rewards(), nullptr) << "the sample rewards come first";
    EXPECT_EQ(preview->Rewards()->Icons().size(), 5u) << "four resources and a crate";
    EXPECT_EQ(preview->Results(), nullptr);
    game->StepFor(1.2);
    ASSERT_TRUE(game->TapElement("_buttonGet"));
    game->StepFor(0.3);
    EXPECT_EQ(preview->Rewards(), nullptr);
    ASSERT_NE(preview->Results(), nullptr);
    EXPECT_EQ(preview->Results()->Figures().totalScore, 29000);
    // The button takes taps only once its tap controller is active, so the test waits for that and
    // does not count on a fixed delay.
    ASSERT_TRUE(game->StepUntil([&] { return preview->Results()->OkButton().tapController().Active; }, 3.0));
    game->StepFor(0.2);
    ASSERT_TRUE(game->TapElement("_buttonExit"));
    game->StepFor(0.3);
    ASSERT_NE(preview->Unlock(), nullptr);
    game->StepFor(1.5);
    ASSERT_TRUE(game->TapElement("_buttonOk"));
    game->StepFor(0.3);
    EXPECT_TRUE(preview->IsRemoved());
    // The gap with no preview on screen matters: it shows that the one found a second later, at
    // kRestartDepth, is a new one and not the old one lingering.
    EXPECT_EQ(Find("BattleComplited_Test"), nullptr);
    game->StepFor(1.0);
    Nimbra::UI::Element* again = Find("BattleComplited_Test");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->zIndex(), Screens::BattleComplited_Test::kRestartDepth);
}

TEST_F(HudPieces, AFailedScreenWithoutABattleShowsTheSampleAndReopensAboveCreditingNothing) {
    PushBattle();
    // Read before the failed screen opens and compared at the very end, so stars credited by the
    // first screen or by the reopened one would show.
    const int stars = Tarvok::Progress::Game::State().Consumables().Stars().Value();
    core::Ref<Screens::BattleFailed> failed = Nimbra::UI::New<Screens::BattleFailed>(nullptr);
    EXPECT_EQ(failed->Icons().size(), 8u) << "seven resources and a crate";
    ASSERT_NE(failed->UnlockButton(), nullptr);
    // The close button cannot be found at first, so the test polls for it by name for up to six
    // seconds before tapping.
    ASSERT_TRUE(game->StepUntil([&] { return Find("_buttonClose") != nullptr; }, 6.0));
    game->StepFor(0.2);
    ASSERT_TRUE(game->TapElement("_buttonClose"));
    game->StepFor(0.3);
    EXPECT_TRUE(failed->IsRemoved());
    game->StepFor(0.5);
    // The first screen is already known to be removed, so a BattleFailed found now is the reopened
    // one.
    Nimbra::UI::Element* again = Find("BattleFailed");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->zIndex(), 800);
    EXPECT_EQ(Tarvok::Progress::Game::State().Consumables().Stars().Value(), stars);
}

} // namespace
} // namespace screens_test
