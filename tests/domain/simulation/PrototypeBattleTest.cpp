/*
 * Plays the prototype level from touch to end and turns what happened into one text, so that two
 * plays can be compared as strings. State changes and plane samples are written while the battle
 * runs; shots, events and the final score are appended afterwards from what the harness collected.
 * The test first checks that the play is a meaningful fight, then repeats it with another seed in
 * the shared random source and expects the same text.
 */
#include "domain/simulation/BattleHarness.h"

#include "core/math/Random.h"
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace battle_test {
namespace {

// Everything the view could learn from one play of the prototype level, as text.
struct Play {
    std::string trace;
    Core::LevelState end = Core::LevelState::Prepire;
    int32_t destroyed = 0;
    int32_t scores = 0;
    int32_t playerHp = 0;
    int enemyShots = 0;
};

Play PlayPrototype(uint32_t unrelatedSeed) {
    // Other code drawing from the process-wide source must not change the battle.
    core::SharedRandom().Seed(unrelatedSeed);
    Battle battle("prototype");
    battle.Touch();
    Play play;
    Core::LevelState last = battle.level->State();
    // The predicate runs before each frame, so it also serves as the recorder. The result is not
    // needed: a play that hits the 60 s limit leaves a state other than Ended, which the test's
    // first assertion catches.
    battle.RunUntil(
        [&] {
            const Core::LevelState now = battle.level->State();
            if (now != last) {
                play.trace +=
                    fmt::format("state {} at {}\n", static_cast<int>(now), battle.level->CurrentFrame);
                last = now;
            }
            // While the frame number stands still on a multiple of 50, as it can while waiting,
            // the same line is added again with each call. Equal plays repeat it equally often.
            if (battle.level->CurrentFrame % 50 == 0) {
                const core::Vec3 p = battle.level->Players()[0]->PlayerDest->Owner()->WorldPosition();
                play.trace += fmt::format("frame {} plane {:.4f} {:.4f} hp {}\n", battle.level->CurrentFrame,
                                          p.x, p.z, battle.level->Players()[0]->PlayerDest->Hp);
            }
            return now == Core::LevelState::Ended || now == Core::LevelState::Failed;
        },
        60.0f);
    for (const auto& s : battle.shotsAdded) {
        play.trace += fmt::format("shot {} from {}:{} at {} ({:.5f} {:.5f}) to ({:.5f} {:.5f})\n", s.Id,
                                  s.EntityID, s.EmitterPUID, s.SpawnFrame, s.Position.x, s.Position.y,
                                  s.Direction.x, s.Direction.y);
        // Entity 5 is the turret, so its shots are told apart from the plane's.
        play.enemyShots += s.EntityID == 5;
    }
    for (const auto& e : battle.events)
        play.trace += fmt::format("event {} of {}:{} at {} int {}\n", e.EventNumber(), e.EntityIID,
                                  e.ComponentPUID, e.Frame, e.CustomInt);
    const auto& progress = *battle.level->PlayerProgress;
    play.trace +=
        fmt::format("score {} stars {} destroyed {} skipped {}\n", progress.Scores, progress.StarsCollected,
                    progress.DestroyedEnemyCount, progress.SkipedEnemyCount);
    play.end = battle.level->State();
    play.destroyed = progress.DestroyedEnemyCount;
    play.scores = progress.Scores;
    play.playerHp = battle.level->Players()[0]->PlayerDest->Hp;
    return play;
}

TEST(PrototypeBattle, PlaysToTheEndAndRepeatsExactlyWithTheSameSeedAndClock) {
    const Play first = PlayPrototype(1);
    ASSERT_EQ(first.end, Core::LevelState::Ended) << first.trace;
    // The column ahead of the plane falls to its gun; the enemy off to the side escapes.
    EXPECT_EQ(first.destroyed, 3);
    EXPECT_GT(first.scores, 0);
    // The turret's spread reached the plane before it fell.
    EXPECT_GT(first.enemyShots, 0);
    EXPECT_LT(first.playerHp, 100);

    // The different seed is the point: equal traces show that nothing in the battle draws from the
    // shared source.
    const Play second = PlayPrototype(777);
    EXPECT_EQ(second.trace, first.trace);
}

} // namespace
} // namespace battle_test
