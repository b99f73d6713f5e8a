/*
 * Plays missions on the profile's journey and checks which levels and difficulties open, which
 * medals count, and which events are sent. A mission runs through Started, then completed tasks,
 * then Win or Failed, and each step feeds the totals of the journey and the state of later levels.
 * A tick and a load then show that the same state comes back from the file, including one written
 * by hand with unknown ids. The expectations lean on the shipped journey for level ids and medal
 * requirements.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/NotificationRequest.h"
#include "domain/simulation/core/LevelProgress.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

// Returns the first parameter with this name, or null. The pointer leads into the event's own
// list, so it must not outlive the event.
const Nimbra::Statistic::CustomEventParam* Param(const Nimbra::Statistic::CustomEvent& event,
                                                 std::string_view name) {
    for (const Nimbra::Statistic::CustomEventParam& param : event.ParamsList)
        if (param.name == name) return &param;
    return nullptr;
}

class JourneyTest : public ProgressFixture {
protected:
    // The helpers start from the profile each time, so they stay usable after a second Load; a
    // reference kept from an earlier call does not follow it.
    const Chapter& First() { return profile->Journey().Chapters().front(); }
    JourneyLevelProgress& Level(size_t index) { return *First().Levels()[index]; }
    DifficultyProgress& Normal(size_t index) {
        return Level(index).GetDifficultyProgress(Difficulty::Normal);
    }
};

TEST_F(JourneyTest, ANewPlayerHasOnlyTheFirstLevelOpen) {
    Load();
    // Without a second level the loop below would check nothing and still pass.
    ASSERT_GE(First().Levels().size(), 2u);
    EXPECT_TRUE(Level(0).Opened.Value());
    for (size_t i = 1; i < First().Levels().size(); ++i)
        EXPECT_FALSE(Level(i).Opened.Value()) << i;
    EXPECT_EQ(profile->Journey().MedalsCount().Value(), 0);
    // An unknown id is answered with null, not with an exception.
    EXPECT_EQ(First().GetLevelByID("nowhere"), nullptr);
}

TEST_F(JourneyTest, FourMedalsAndAWinUnlockTheNextDifficultyAndLevelAndSurviveAReload) {
    Load();
    std::vector<Result> ended;
    // The handler keeps the results in order, so the comparison further down also catches a second
    // event for the same win.
    profile->EventBus().RegisterHandler<LevelEnded>([&](LevelEnded& e) { ended.push_back(e.Result); });
    DifficultyProgress& normal = Normal(0);
    normal.Started();
    // NoHit is in the list twice: five calls give four medals, since a task already done adds
    // nothing.
    for (TaskID task : {TaskID::Kill70, TaskID::Kill100, TaskID::NoHit, TaskID::AllResque, TaskID::NoHit})
        normal.CompliteTask(task);
    EXPECT_EQ(profile->Journey().MedalsCount().Value(), 4);
    // The fourth medal unlocks the next difficulty only with a win.
    EXPECT_FALSE(Level(0).GetDifficultyProgress(Difficulty::Medium).Unlocked.Value());
    // With four medals in place, the win supplies the missing half of the condition. It also
    // completes the level and opens the next one.
    normal.Win(nullptr);
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_TRUE(Level(0).GetDifficultyProgress(Difficulty::Medium).Unlocked.Value());
    EXPECT_TRUE(Level(0).Complited.Value());
    EXPECT_TRUE(Level(1).Opened.Value());
    EXPECT_EQ(ended, std::vector<Result>{Result::Win});

    // A start and a loss on the second level bring the totals to 2 starts and 1 loss, while the
    // medals stay as they were.
    Normal(1).Started();
    Normal(1).Failed({}, nullptr);
    EXPECT_EQ(profile->Journey().TotalStarts(), 2);
    EXPECT_EQ(profile->Journey().TotalLoses(), 1);
    // No difficulty has the number 7; the call leaves Normal selected and does not throw.
    Level(1).SetDifficulty(7);
    EXPECT_EQ(Level(1).SelectedDifficulty.Value(), Difficulty::Normal);

    // The tick writes the file that the load reads, so everything checked below comes from the
    // save or is worked out from it.
    Tick();
    Load();
    EXPECT_EQ(profile->Journey().MedalsCount().Value(), 4);
    EXPECT_TRUE(Level(0).GetDifficultyProgress(Difficulty::Medium).Unlocked.Value());
    EXPECT_TRUE(Level(1).Opened.Value());
    EXPECT_EQ(profile->Journey().TotalWins(), 1);
    EXPECT_EQ(profile->Journey().TotalLoses(), 1);
}

TEST_F(JourneyTest, MissionEventsCarryTheSharedGroupsAndALossIsHeardInOrder) {
    Load();
    DifficultyProgress& normal = Normal(0);
    size_t mark = EventMark();
    normal.Started();
    const auto* start = LastEvent(mark, "MissionStart");
    // A null here would be dereferenced by the checks that follow, so the test has to stop at this
    // point.
    ASSERT_TRUE(start);
    ASSERT_TRUE(LastEvent(mark, "MissionStartFT"));
    EXPECT_EQ(start->ParamsList.front().name, "_common");
    for (const char* name : {"MissionID", "Difficulty", "Tries", "CurrentPlaneID", "Booster1ID",
                             "Booster2Name", "MissionMedals"})
        EXPECT_TRUE(Param(*start, name)) << name;
    EXPECT_EQ(Param(*start, "MissionID")->text, Level(0).Prefab().LevelID);
    EXPECT_EQ(Param(*start, "Tries")->integer, 1);

    mark = EventMark();
    // The second call repeats a medal already earned. The full event list below must hold one
    // MedalReceived, so the repeat may not even send an event.
    normal.CompliteTask(TaskID::NoHit);
    normal.CompliteTask(TaskID::NoHit);
    const auto* medal = LastEvent(mark, "MedalReceived");
    ASSERT_TRUE(medal);
    EXPECT_EQ(Param(*medal, "MedalID")->integer, 3);
    EXPECT_EQ(EventsSince(mark), std::vector<std::string>{"MedalReceived"});

    std::vector<std::string> heard;
    // Comparing addresses makes sure that the event refers to this very difficulty and not to a
    // copy of it.
    normal.OnFailed.Add({this, [&](LevelFailed& e) {
                             EXPECT_EQ(&e.Difficulty, &normal);
                             heard.push_back("failed");
                         }});
    profile->Journey().OnAnyMissionEnded.Add(
        {this, [&](DifficultyProgress&, Result) { heard.push_back("ended"); }});
    profile->EventBus().RegisterHandler<LevelEnded>([&](LevelEnded&) { heard.push_back("levelEnded"); });
    // The flag set here has to arrive in the event as the number 1.
    Tarvok::Battle::Core::LevelProgress result;
    result.isKilledByBoss = true;
    mark = EventMark();
    normal.Failed(PlayerDeathData(0.0f, {3.0f, 1234.5f}, 77), &result);
    // All three handlers write to one list, which records the order: listeners of the difficulty
    // first, then those of the journey, then the event bus. Code listening further out can count
    // on the nearer listeners having run.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "ended", "levelEnded"}));
    const auto* fail = LastEvent(mark, "MIssionFail");
    ASSERT_TRUE(fail);
    EXPECT_EQ(Param(*fail, "EnemyID")->integer, 77);
    // The distance is the second number of the position, 1234.5, given in steps of ten as 1230.
    EXPECT_EQ(Param(*fail, "DeathMeters")->integer, 1230);
    EXPECT_EQ(Param(*fail, "KilledByBoss")->integer, 1);
    // The loss reports the try opened by Started and does not count another one.
    EXPECT_EQ(Param(*fail, "Tries")->integer, 1);
}

TEST_F(JourneyTest, AMedalGatedLevelOpensOnItsMedalInBattleAndByTheEndOfALoad) {
    Load();
    // The steps below are built around this requirement; with another number in the journey their
    // expectations would not hold.
    ASSERT_EQ(Level(2).Prefab().RequiredMedals, 2);
    // Both levels are won without a single task, which meets the condition on the previous level
    // and leaves the medal count at 0.
    for (size_t i = 0; i < 2; ++i) {
        Normal(i).Started();
        Normal(i).Win(nullptr);
    }
    // The previous level is done; the second medal opens the level while the battle runs.
    EXPECT_FALSE(Level(2).Opened.Value());
    // One medal of the two needed keeps the level closed. The next one opens it at once, with no
    // further win. The fourth level stays closed, as the third has not been won.
    Normal(1).CompliteTask(TaskID::Kill70);
    EXPECT_FALSE(Level(2).Opened.Value());
    Normal(1).CompliteTask(TaskID::NoHit);
    EXPECT_TRUE(Level(2).Opened.Value());
    EXPECT_FALSE(Level(3).Opened.Value());

    // A save that holds the wins and medals but no opening: the level is closed half-way
    // through the load, while no medal is counted yet, and open by its end.
    Level(1).SetDifficulty(3);
    // Number 3 selects Hard. CurrentDifficulty points at one of the level's own objects, so the
    // test compares addresses.
    EXPECT_EQ(Level(1).CurrentDifficulty.Value().Get(), &Level(1).GetDifficultyProgress(Difficulty::Hard));
    Tick();
    Load();
    EXPECT_EQ(profile->Journey().MedalsCount().Value(), 2);
    EXPECT_TRUE(Level(2).Opened.Value());
    EXPECT_FALSE(Level(3).Opened.Value());
    // The load has to point the level at its Hard object again from the saved choice, while the
    // first level, where nothing was chosen, stays on Normal.
    EXPECT_EQ(Level(1).CurrentDifficulty.Value().Get(), &Level(1).GetDifficultyProgress(Difficulty::Hard));
    EXPECT_EQ(Level(0).CurrentDifficulty.Value().Get(), &Normal(0));
}

TEST_F(JourneyTest, ASaveWithFewerChaptersOrOddIdsReadsWhatItHas) {
    Load();
    Tick();
    core::Json document = SavedDocument();
    // Replaces all chapters with a single one holding two levels: a real one with a choice of 9
    // and a difficulty 12, and one the journey does not know.
    core::Json chapters = core::Json::NewArray();
    chapters.Push(core::ParseJson(
        R"({"levels":[{"id":"company_1_01","selectedDiff":9,"dif":[{"id":1,"complited":1,"wins":1,"trys":1,"tasks":[1]},{"id":12,"tasks":[1,1,1,1]}]},{"id":"gone","dif":[]}]})"));
    document.Get("journay").Set("chapters", chapters);
    WriteSave(core::WriteJson(document));
    Load();
    EXPECT_TRUE(profile->WasLoaded());
    // The known level is read in spite of its odd neighbours. The choice of 9 falls back to
    // Normal, and one medal counts: the four stored under difficulty 12 are left out.
    EXPECT_TRUE(Level(0).Complited.Value());
    EXPECT_EQ(Level(0).SelectedDifficulty.Value(), Difficulty::Normal);
    EXPECT_EQ(profile->Journey().MedalsCount().Value(), 1);
    // The save says nothing about the second level; it opens because the first one is complete.
    EXPECT_TRUE(Level(1).Opened.Value());
}

TEST_F(JourneyTest, TheReminderNamesTheFirstLevelWithinThreeMedals) {
    Load();
    // The shipped journey needs 0, 0, 2, 4 ... medals: a new player is 2 short of the third level.
    NotificationRequest request;
    // The journey adds its reminder to the request it is given and returns nothing the test needs.
    profile->Journey().PushRequest(request);
    ASSERT_EQ(request.Notifications().size(), 1u);
    EXPECT_EQ(request.Notifications()[0].type, "push.pilot.get.level");
    EXPECT_EQ(request.Notifications()[0].count, 2);
    // Two delays are accepted, 6.4 or 9.6 hours, because the test does not fix which of them is
    // picked.
    EXPECT_TRUE(request.Notifications()[0].delaySeconds == 23040 ||
                request.Notifications()[0].delaySeconds == 34560);
}

} // namespace
