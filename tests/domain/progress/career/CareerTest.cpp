/*
 * Drives a loaded profile through the pilot's career: achievement stages, the rank that grows as
 * stages are taken, and the pilot path that pays for medals. The tests raise game events on the
 * bus or complete tasks of a journey level, then read the observable values of the active stages
 * straight away. The save tests edit the stored JSON, write it back and call Load() again, and
 * after each load they fetch sections through the profile anew. One test needs no profile: it
 * breaks single values in a clone of the shipped achievement config and checks the parse error.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/model/EntityEvents.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/career/AchievementEvents.h"
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/AchivementStage.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/career/PlayerRank.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/equipment/EquipmentEvents.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/NotificationRequest.h"
#include "support/LogGuard.h"

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;
using Tarvok::Model::EntityDestroyed;
using Tarvok::Model::EntityInterracted;

class CareerTest : public ProgressFixture {
protected:
    // The id must exist in the collection, because the result of Find is dereferenced directly.
    AchivementData& Achievement(std::string_view id) { return *profile->Pilot().Achivements().Find(id); }
    // Looks the active stage up at every call, so the same id gives the next stage once
    // TakeActiveStage has moved on. Keep the returned reference only while the stage stays active.
    AchivementStage& Active(std::string_view id) { return *Achievement(id).ActiveStageData(); }
    // Wins the first level's tasks on Normal, one medal each.
    void WinMedals(int count) {
        DifficultyProgress& normal = profile->Journey().Chapters().front().Levels()[0]->GetDifficultyProgress(
            Tarvok::Model::Difficulty::Normal);
        // These four entries bound the argument: count may be at most 4. Each call starts again at
        // Kill70, so WinMedals(1) followed by WinMedals(4) covers four distinct tasks, not five.
        const TaskID tasks[] = {TaskID::Kill70, TaskID::Kill100, TaskID::NoHit, TaskID::AllResque};
        normal.Started();
        for (int i = 0; i < count; ++i)
            normal.CompliteTask(tasks[i]);
    }
    // Raises the event immediately instead of queueing it, so a test can read the counters on the
    // very next line without running a frame.
    void Destroy(int32_t flags) {
        EntityDestroyed destroyed(flags);
        profile->EventBus().RaiseImmediately(destroyed);
    }
};

TEST_F(CareerTest, ActiveStagesCountTheirSourceAndAreTakenInOrder) {
    Load();
    AchivementsCollection& achievements = profile->Pilot().Achivements();
    ASSERT_EQ(achievements.Achivements().size(), 7u);
    EXPECT_EQ(Active("ClearSky").MaxValue(), 25);
    // Each event carries two flags, and one event can feed several achievements: these 24 bring
    // ClearSky to 24 and also work towards other stages.
    for (int i = 0; i < 24; ++i)
        Destroy(EntityDestroyed::kPlaneFlag | EntityDestroyed::kCannonFlag);
    // The boss carries no plane flag, so ClearSky stays at 24, one short of its 25.
    Destroy(EntityDestroyed::kBossFlag);
    EXPECT_EQ(Active("ClearSky").CurrentProgress().Value(), 24);
    EXPECT_EQ(Active("ScorchedEarth").CurrentState().Value(), StageState::Complited);
    EXPECT_EQ(Active("Warrior").CurrentState().Value(), StageState::Complited);
    EXPECT_TRUE(achievements.AnyComplited().Value());
    Destroy(EntityDestroyed::kPlaneFlag);
    // One plane more than needed: 24 + 2 would be 26, but progress stops at the stage maximum of
    // 25.
    Destroy(EntityDestroyed::kPlaneFlag);
    EXPECT_EQ(Active("ClearSky").CurrentProgress().Value(), 25);
    EXPECT_EQ(Active("ClearSky").CurrentState().Value(), StageState::Complited);

    // The two events differ in the first argument alone, and just the one with true counts for
    // SaveAgents, which ends at 1 rather than 2.
    EntityInterracted rescue(true, true), other(false, true);
    profile->EventBus().RaiseImmediately(rescue);
    profile->EventBus().RaiseImmediately(other);
    EXPECT_EQ(Active("SaveAgents").CurrentProgress().Value(), 1);

    std::vector<std::string> taken;
    profile->EventBus().RegisterHandler<AchivementsStageTaked>([&](AchivementsStageTaked& e) {
        taken.push_back(e.Achivement.ID() + "." + std::to_string(e.Stage.Index()));
    });
    // The reward is fetched before the stage is taken, since Active would return the following
    // stage afterwards.
    const core::Ref<Reward> reward = Active("ClearSky").GetReward();
    const int stars = profile->Consumables().Stars().Value();
    reward->Apply(*profile, "achievement.ClearSky.reward");
    Achievement("ClearSky").TakeActiveStage();
    // The second call finds a fresh, incomplete stage and must do nothing: one event is heard and
    // the index stops at 1. Paying is a separate step through Apply, so the stars rise by 300 in
    // total.
    Achievement("ClearSky").TakeActiveStage();
    EXPECT_EQ(taken, std::vector<std::string>{"ClearSky.0"});
    EXPECT_EQ(profile->Consumables().Stars().Value(), stars + 300);
    EXPECT_EQ(Achievement("ClearSky").ActiveStageIndex(), 1);
    // The next stage starts at its own minimum.
    EXPECT_EQ(Active("ClearSky").CurrentProgress().Value(), 0);
    Destroy(EntityDestroyed::kPlaneFlag);
    EXPECT_EQ(Active("ClearSky").CurrentProgress().Value(), 1);

    // A stage that is not complete cannot be taken.
    Achievement("SaveAgents").TakeActiveStage();
    EXPECT_EQ(Achievement("SaveAgents").ActiveStageIndex(), 0);

    Achievement("ScorchedEarth").TakeActiveStage();
    Achievement("Warrior").TakeActiveStage();
    // The collection's flag falls once the three finished stages (ClearSky, ScorchedEarth and
    // Warrior) have been taken. SaveAgents is under way but not complete, so it does not hold the
    // flag up.
    EXPECT_FALSE(achievements.AnyComplited().Value());

    // Stage progress is written without another change to carry it.
    Tick();
    EXPECT_FALSE(profile->IsDirty());
    Destroy(EntityDestroyed::kPlaneFlag);
    EXPECT_TRUE(profile->IsDirty());
    Tick();
    Load();
    EXPECT_EQ(profile->Pilot().Achivements().Find("ClearSky")->ActiveStageIndex(), 1);
    // One kill came before the first Tick and one after it, so a value of 2 proves that the second
    // reached the save.
    EXPECT_EQ(Active("ClearSky").CurrentProgress().Value(), 2);
    EXPECT_EQ(Active("SaveAgents").CurrentProgress().Value(), 1);
    // Rank progress counts taken stages: three were taken, and it survives the reload.
    EXPECT_EQ(profile->Pilot().Achivements().Rank().Progress().Value().Progress, 3);
}

TEST_F(CareerTest, InnovationsCountReforgesOfTheStageTierAndLevelsAndMedalsFollowTheJourney) {
    Load();
    // The event names a piece of equipment and a tier, but the item itself is not reforged. The
    // achievement therefore counts by the tier the event carries.
    auto reforge = [&](int tier) {
        EquipmentReforged event(core::Ref(profile->Inventory().Storage().Equipment().front()), tier);
        profile->EventBus().RaiseImmediately(event);
    };
    reforge(2);
    ASSERT_EQ(Active("Innovations").CurrentState().Value(), StageState::Complited);
    Achievement("Innovations").TakeActiveStage();
    ASSERT_EQ(Achievement("Innovations").ActiveStageIndex(), 1);
    // Tier 2 finished the first stage but does not count for the second, which moves only on tier
    // 3.
    reforge(2);
    EXPECT_EQ(Active("Innovations").CurrentProgress().Value(), 0);
    reforge(3);
    EXPECT_EQ(Active("Innovations").CurrentProgress().Value(), 1);

    // This reference stays good to the end of the test because the NewLands stage is completed but
    // never taken.
    AchivementStage& lands = Active("NewLands");
    EXPECT_EQ(lands.Params().size(), 1u);
    // The stage has one text parameter, and it starts with a quotation mark.
    EXPECT_EQ(lands.Params()[0].front(), '"');
    EXPECT_EQ(lands.CurrentState().Value(), StageState::NotComplited);
    // No event is raised here: setting the level's Opened value is enough to complete the stage.
    profile->Journey().Chapters().front().GetLevelByID("company_1_03")->Opened.Set(true);
    EXPECT_EQ(lands.CurrentState().Value(), StageState::Complited);

    WinMedals(4);
    EXPECT_EQ(Active("MissionCompleted").CurrentProgress().Value(), 4);
}

TEST_F(CareerTest, StageValuesMustBeOfTheKindTheirAchievementCounts) {
    const RewardPrefabContext context{*items, ships.Get(), crates.Get()};
    const core::Json shipped = LoadConfig(FolderConfigSource(TARVOK_SOURCE_DIR "/content"),
                                          AchievementCollectionConfig::kConfigPath);
    // A level stage needs a level id, a reforge stage a tier from 1 to 4.
    struct Case {
        const char* achievement;
        core::Json value;
    };
    // A null value stands for a missing key, so the second case covers a stage with no value at
    // all. The others give the wrong kind (a number for a level, a text for a tier) or a tier out
    // of range: 5 where 4 is the highest.
    const Case cases[] = {{"newLands", core::Json(3)},
                          {"newLands", core::Json()},
                          {"innovations", core::Json("company_1_02")},
                          {"innovations", core::Json(5)}};
    for (const Case& c : cases) {
        // Each case breaks its own clone. Editing the shipped document directly would carry one
        // case's damage into the next, and into the parse after the loop that must succeed.
        core::Json broken = shipped.Clone();
        core::Json& stage = broken.Find(c.achievement)->Find("stages")->At(0);
        if (c.value.IsNull())
            stage.Erase("value");
        else
            stage.Set("value", c.value);
        try {
            AchievementCollectionConfig::FromJson(broken, "achievements", context);
            ADD_FAILURE() << c.achievement;
        } catch (const ConfigError& failure) {
            // The message must lead to the exact spot, for example "newLands.stages[0].value", so
            // whoever edits the config can find the entry.
            EXPECT_NE(std::string(failure.what()).find(std::string(c.achievement) + ".stages[0].value"),
                      std::string::npos)
                << failure.what();
        }
    }
    const core::Ref<AchievementCollectionConfig> config =
        AchievementCollectionConfig::FromJson(shipped, "achievements", context);
    // The concrete stage type follows the achievement: a text for a level id, an integer for a
    // tier, and no value for plain counting.
    EXPECT_TRUE(dynamic_cast<const AchievementStageConfig_String*>(config->NewLands().Stages()[0].get()));
    EXPECT_TRUE(dynamic_cast<const AchievementStageConfig_Int*>(config->Innovations().Stages()[0].get()));
    EXPECT_TRUE(dynamic_cast<const AchievementStageConfig_Void*>(config->ClearSky().Stages()[0].get()));
}

TEST_F(CareerTest, TheRankRisesWithTakenStagesAndMaySkip) {
    Load();
    IPlayerRank& rank = profile->Pilot().Achivements().Rank();
    IRangInfoProvider& ranks = profile->Pilot().Achivements().RankProvider();
    EXPECT_EQ(rank.Level().Value(), 0);
    EXPECT_EQ(rank.Progress().Value(), (RankProgress{0, 2, 0}));
    // Addresses are compared, not contents: an index below the range gives the first rank's own
    // entry and one above it the last.
    EXPECT_EQ(&ranks.GetRangConfig(-1), &baseSetup.achievements->RanksConfig().front());
    EXPECT_EQ(&ranks.GetRangConfig(99), &baseSetup.achievements->RanksConfig().back());

    // Ranks end at 2, 5, 9, 14 and 18: five stages taken skip straight past the second.
    core::Json document = core::ParseJson(profile->GetSaveBlob());
    core::Json list = core::ParseJson(R"([
        {"id":"ClearSky","stage":{"idx":3,"prg":0,"st":0}},
        {"id":"SaveAgents","stage":{"idx":2,"prg":0,"st":0}}])");
    core::Json achievements = core::Json::NewObject();
    achievements.Set("achievements", list);
    // Get hands out a handle onto the same node, not a copy, so setting "achiv" here changes the
    // document that is written below. The later edit through list relies on the same sharing.
    core::Json pilot = document.Get("pilot");
    pilot.Set("achiv", achievements);
    WriteSave(core::WriteJson(document));
    Load();
    IPlayerRank& loaded = profile->Pilot().Achivements().Rank();
    // Stage indexes 3 and 2 make five stages taken. A total equal to a rank's end already belongs
    // to the next one: 5 ends level 1, so the level is 2, running from 5 to 9 with progress 5.
    EXPECT_EQ(loaded.Level().Value(), 2);
    EXPECT_EQ(loaded.Progress().Value(), (RankProgress{5, 9, 5}));

    // A saved stage index past the ladder costs the pilot section only.
    list.At(0).Get("stage").Set("idx", 9);
    WriteSave(core::WriteJson(document));
    // Removes the backup first, so Load has no earlier progress.back beside the damaged save.
    std::filesystem::remove(folder / "progress.back");
    {
        // The expectations must be in place before Load runs, since the messages are logged during
        // it. The block ends them before the check that follows.
        testing_support::ExpectLog parse(core::LogLevel::Error,
                                         "Component parse error Tarvok::Progress::Pilot");
        testing_support::ExpectLog kept(core::LogLevel::Warning, "kept as progress.damaged");
        testing_support::ExpectLog aside(core::LogLevel::Warning, "did not read whole");
        Load();
    }
    EXPECT_EQ(profile->Pilot().Path().CurrentRewardIndex(), 0);
}

TEST_F(CareerTest, ThePilotPathPaysOneStageAfterAnother) {
    Load();
    PilotPath& path = profile->Pilot().Path();
    ASSERT_GE(path.Stages().size(), 3u);
    // Holds its own reference to the first stage, because CurrentStage moves on once the reward is
    // taken.
    const core::Ref<PilotPathStage> first = path.CurrentStage().Value();
    ASSERT_EQ(first, path.Stages()[0]);
    EXPECT_EQ(first->TargetMedalsCount(), 3);
    EXPECT_EQ(path.Stages()[1]->StartMedalsCount(), 4);
    EXPECT_FALSE(path.TryTakeCurrentData());

    // Asks for the notifications as they would stand now and returns the count of the pilot
    // reminder, or 0 when there is none. The count is the medals still missing: 3 at the start, 2
    // after one medal.
    auto reminder = [&]() -> int {
        NotificationRequest request;
        profile->PushNotificationsRequest(request);
        for (const PushNotification& n : request.Notifications())
            if (n.type == "push.pilot.get.reward") return n.count;
        return 0;
    };
    EXPECT_EQ(reminder(), 3);
    WinMedals(1);
    EXPECT_EQ(reminder(), 2);

    WinMedals(4);
    // Four medals pass the first target of 3. The second stage starts at 4 and is not ready yet.
    EXPECT_EQ(first->State().Value(), PilotStageState::Ready);
    EXPECT_EQ(path.Stages()[1]->State().Value(), PilotStageState::NotReady);
    const int stars = profile->Consumables().Stars().Value();
    // The mark is set before the reward is taken, so LastEvent cannot pick up something logged
    // earlier.
    const size_t mark = EventMark();
    ASSERT_TRUE(path.TryTakeCurrentData());
    EXPECT_EQ(profile->Consumables().Stars().Value(), stars + 500);
    EXPECT_EQ(first->State().Value(), PilotStageState::Taked);
    EXPECT_EQ(path.CurrentRewardIndex(), 1);
    EXPECT_EQ(path.CurrentStage().Value(), path.Stages()[1]);
    EXPECT_EQ(path.Stages()[1]->State().Value(), PilotStageState::NotReady);
    Frame();
    const auto* taken = LastEvent(mark, "PilotPathTaked");
    ASSERT_TRUE(taken);
    // The event's last parameter is the index of the stage just paid, 0, although the current
    // index has already moved to 1.
    EXPECT_EQ(taken->ParamsList.back().integer, 0);

    Tick();
    EXPECT_EQ(SavedDocument().Get("pilot").Get("path").Get("taked").AsInt(), 1);
    core::Json document = SavedDocument();
    core::Json pathJson = document.Get("pilot").Get("path");
    // A taken count equal to the number of stages means the path is finished: there is no current
    // stage, the last one reads as taken and nothing more can be claimed.
    pathJson.Set("taked", static_cast<int>(path.Stages().size()));
    WriteSave(core::WriteJson(document));
    Load();
    EXPECT_FALSE(profile->Pilot().Path().CurrentStage().Value());
    EXPECT_EQ(profile->Pilot().Path().Stages().back()->State().Value(), PilotStageState::Taked);
    EXPECT_FALSE(profile->Pilot().Path().TryTakeCurrentData());
}

} // namespace
} // namespace progress_tests
