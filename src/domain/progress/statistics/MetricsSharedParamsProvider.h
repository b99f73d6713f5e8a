#pragma once
// Builds the parameter lists the game's analytics events share: the common group
// first in nearly every event, the progress snapshot of the hourly and daily reports,
// and the groups of a mission, the jet, a medal, a death and the fitting. Every list
// is built afresh from the profile as it stands.
#include "domain/progress/statistics/SharesStaticticParam.h"
#include "framework/statistic/CustomEventParam.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::Core {
class LevelProgress;
}
namespace Tarvok::Model {
enum class Difficulty : int32_t;
}

namespace Tarvok::Progress {

class GameProgress;
class ItemBooster;
class ItemEquipment;
class JourneyLevelProgress;
class Statistic;
struct PlayerDeathData;

using EventParams = std::vector<Nimbra::Statistic::CustomEventParam>;

class MetricsSharedParamsProvider {
public:
    MetricsSharedParamsProvider(GameProgress& progress, Statistic& statistic)
        : progress_(progress)
        , _statistic(statistic) {}

    // One parameter "_common" with the children the mask selects.
    EventParams GetCommonEventParams(SharesStaticticParam mask = SharesStaticticParam::Every) const;
    EventParams GetProgressParams() const;
    EventParams GetPlaneMetricaParams() const;
    EventParams GetDefaultMetricaParams(const JourneyLevelProgress& level,
                                        Model::Difficulty difficulty) const;
    EventParams GetAddWinMetricaParams(const JourneyLevelProgress& level, Model::Difficulty difficulty,
                                       const Battle::Core::LevelProgress& result) const;
    EventParams GetAddFailMetricaParams(const Battle::Core::LevelProgress& result) const;
    EventParams GetDeathMetricaParams(const PlayerDeathData& deathData) const;
    EventParams GetMedalMetricaParams(const std::string& levelId, int medalId) const;
    void AddFitData(EventParams& list) const;
    void AddEqipData(EventParams& list, const std::string& name, const ItemEquipment* equipment) const;
    void AddBoostersData(EventParams& list) const;
    void AddBoosterData(EventParams& list, const std::string& name, const ItemBooster* booster) const;

    // The vertical position rounded toward zero to a multiple of 10.
    static int DeathMeters(float lastPlayerY);

private:
    GameProgress& progress_;
    Statistic& _statistic;
};

} // namespace Tarvok::Progress
