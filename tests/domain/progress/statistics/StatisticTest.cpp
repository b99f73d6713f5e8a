/*
 * Drives a profile through loads, ticks and frames, then checks the statistics it keeps and the
 * analytics events it sends. Tests that look at events take a mark first, so EventsSince(mark)
 * covers just the steps after it. What must survive a restart goes through the save: a test reads
 * or edits the saved document, and Load builds the state from it again. After a reload a frame has
 * to run before the launch event can be expected.
 */
#include "domain/progress/statistics/Statistic.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"
#include "framework/FApplication.h"

#include <algorithm>

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

class StatisticTest : public ProgressFixture {
protected:
    static int Count(const std::vector<std::string>& names, std::string_view name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(StatisticTest, SessionsStartOnceAndCountersSurviveAReload) {
    size_t mark = EventMark();
    Load();
    EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"GameFirstLaunch", "GameLaunch"}));
    Frame();
    // The launch was already reported during Load, so the first frame must not send it again.
    EXPECT_EQ(Count(EventsSince(mark), "GameLaunch"), 1);
    EXPECT_EQ(profile->Stat().SessionNum(), 1);

    const EventParams common = profile->CommonEventParams();
    ASSERT_EQ(common.size(), 1u);
    std::vector<std::string> children;
    for (const auto& child : common[0].children)
        children.push_back(child.name);
    EXPECT_EQ(children, (std::vector<std::string>{"Day", "SessionCount", "PurchaseCount", "Medals", "Coins",
                                                  "Missions", "RewardedVideoWatched", "Cheater"}));
    // Asking for one flag narrows the group to that child, where the full set above has eight.
    const EventParams single =
        profile->Stat().ParamsProvider().GetCommonEventParams(SharesStaticticParam::SessionsCount);
    EXPECT_EQ(single[0].children.size(), 1u);
    EXPECT_EQ(single[0].children[0].name, "SessionCount");

    profile->Consumables().AddStars(25, "level");
    Tick();
    // Edits the real save instead of building one by hand, so the fields not set here, such as the
    // 25 stars, keep what the game wrote.
    core::Json document = SavedDocument();
    core::Json section = document.Get("statistic");
    section.Set("ingame", 5 * 3600 + 10);
    section.Set("lrh", 5);
    section.Set("rvs", 2);
    section.Set("noEnergyFT", 1);
    section.Set("cardsReceived", core::ParseJson("[1,2,3]"));
    WriteSave(core::WriteJson(document));

    mark = EventMark();
    Load();
    // With a save present Load sends nothing, and the launch event comes with the first frame. A
    // first start differs: there both launch events are sent during Load.
    EXPECT_TRUE(EventsSince(mark).empty());
    Frame();
    EXPECT_EQ(Count(EventsSince(mark), "GameLaunch"), 1);
    const Statistic& stat = profile->Stat();
    EXPECT_EQ(stat.SessionNum(), 2);
    EXPECT_EQ(stat.Revision(), 2);
    EXPECT_EQ(stat.StarsEarned(), 25);
    EXPECT_TRUE(stat.NoEnergyFT());
    // The index counts from zero, so in [1,2,3] index 1 holds 2. Index 10 lies beyond the saved
    // three and reads as zero instead of failing.
    EXPECT_EQ(stat.CardsReceived(1), 2);
    EXPECT_EQ(stat.CardsReceived(10), 0);
    // The mark makes the next tick write the file, so the checks below read what this session
    // saved and not the edited document.
    profile->MarkAsDirty();
    Tick();
    const core::Json saved = SavedDocument().Get("statistic");
    EXPECT_EQ(saved.Get("lrh").AsInt(), 5);
    EXPECT_EQ(saved.Get("rvs").AsInt(), 2);
    // The three saved entries come back as eleven: a short list is widened on its way through load
    // and save.
    EXPECT_EQ(saved.Get("cardsReceived").Size(), 11u);
}

TEST_F(StatisticTest, PlayTimeReachesTheSaveWithNothingElseChanging) {
    Load();
    Tick();
    auto saved = [&] { return SavedDocument().Get("statistic").Get("ingame").AsInt(); };
    // Stops on a multiple of the save period, the moment at which play time alone is enough to
    // cause a write.
    while (profile->Stat().IngameTime() % Statistic::kPlayTimeSaveSeconds != 0)
        Tick();
    EXPECT_EQ(saved(), profile->Stat().IngameTime()) << "a minute of play is written";
    Tick();
    Tick();
    // Two seconds past the write the file lags behind the live counter, which shows that play time
    // is not saved on each tick.
    EXPECT_LT(saved(), profile->Stat().IngameTime());
    Nimbra::FApplication::applicationClosed().Invoke();
    EXPECT_EQ(saved(), profile->Stat().IngameTime()) << "closing writes the rest";
}

TEST_F(StatisticTest, HourlyAndDailyReportsFollowPlayTimeAndTheUtcDay) {
    // 23:00 UTC: the first day ends in an hour of the clock.
    Tick();
    // Moves the clock to one hour before midnight. At 10:00, for example, 86400 - 36000 - 3600 =
    // 46800 seconds lead to 82800, which is 23:00.
    Tick(86400 - (Now() % 86400) - 3600);
    Load();
    Frame();
    Statistic& stat = profile->Stat();
    EXPECT_EQ(stat.GetDay(), 0);
    size_t mark = EventMark();
    // Stops one second short of a full hour of play. The next tick completes the hour and crosses
    // midnight together, so both reports fall due at once.
    for (int i = 0; i < 3599; ++i)
        Tick();
    EXPECT_EQ(Count(EventsSince(mark), "GameHourlyProgress"), 0);
    Tick();
    const auto names = EventsSince(mark);
    EXPECT_EQ(Count(names, "GameHourlyProgress"), 1);
    EXPECT_EQ(Count(names, "GameDailyProgress"), 1);
    EXPECT_EQ(stat.GetDay(), 1);
    const auto* hourly = LastEvent(mark, "GameHourlyProgress");
    ASSERT_TRUE(hourly);
    bool hasMission = false;
    for (const auto& param : hourly->ParamsList)
        hasMission = hasMission || param.name == "Mission1Medals";
    EXPECT_TRUE(hasMission);
    mark = EventMark();
    Tick();
    EXPECT_EQ(Count(EventsSince(mark), "GameHourlyProgress"), 0);
}

TEST_F(StatisticTest, FuelAndResourceEvents) {
    Load();
    Statistic& stat = profile->Stat();
    size_t mark = EventMark();
    // The first call sends the first-time event and the ordinary one, the second call just the
    // ordinary one.
    stat.CheckNoEnergyEvent();
    stat.CheckNoEnergyEvent();
    stat.Refuild(1, RefuelType::Coins);
    stat.Refuild(1, RefuelType::AdsReward);
    // A refuel type outside the two named ones sends no event, so the expected list holds two
    // refills for three calls.
    stat.Refuild(1, static_cast<RefuelType>(2));
    const ItemResourse& uranium = *profile->Inventory().Storage().GetResource(ResourceID::Uranium);
    stat.LogAddingResources(uranium, 3, "");
    stat.LogAddingResources(uranium, 3, "crate");
    stat.LogSpendingResources(uranium, 2, "");
    EXPECT_EQ(EventsSince(mark),
              (std::vector<std::string>{"NoEnergyFT", "NoEnegry", "NoEnegry", "EnergyCoinsRefilled",
                                        "EnergyAdRefilled", "ResourceEarned", "ResourceSpent"}));
    EXPECT_EQ(LastEvent(mark, "ResourceEarned")->ParamsList.at(1).text, "Uranium");
    EXPECT_EQ(LastEvent(mark, "ResourceSpent")->ParamsList.at(3).text, "");
}

} // namespace
} // namespace progress_tests
