/*
 * Reads the profile and the statistic section and packs their values into parameter lists for
 * analytics. GetCommonEventParams nests its values under one parameter, while the other builders
 * return flat lists that a caller can append. GetProgressParams is the widest: it joins the common
 * group, mission medals, star totals, the jet and the fitted equipment. Nothing is cached here, so
 * a counter has to be updated before the list is built if the event is to show the new value.
 * Empty slots are sent as 0 and "_" and not dropped, which keeps the keys of those groups the same
 * from event to event.
 */
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"

#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/journey/PlayerDeathData.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "domain/simulation/core/LevelProgress.h"

#include <cmath>

namespace Tarvok::Progress {
namespace {
using Nimbra::Statistic::CustomEventParam;

// Tests one bit of the mask. A mask of 5 is Day plus PurchasesCount: 5 & 4 is 4, so purchases are
// sent, while 5 & 2 is 0 and sessions are not. Every has its low 31 bits set and so selects each
// child.
bool Has(SharesStaticticParam mask, SharesStaticticParam bit) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(bit)) != 0;
}
} // namespace

EventParams MetricsSharedParamsProvider::GetCommonEventParams(SharesStaticticParam mask) const {
    EventParams children;
    // GetDay may refresh the cached day inside the statistic, which is why the provider holds a
    // non-const reference to it.
    if (Has(mask, SharesStaticticParam::Day)) children.emplace_back("Day", _statistic.GetDay());
    if (Has(mask, SharesStaticticParam::SessionsCount))
        children.emplace_back("SessionCount", _statistic.SessionNum());
    if (Has(mask, SharesStaticticParam::PurchasesCount))
        children.emplace_back("PurchaseCount", _statistic.PurchasesCount());
    if (Has(mask, SharesStaticticParam::MedalsCount))
        children.emplace_back("Medals", progress_.Journey().MedalsCount().Value());
    if (Has(mask, SharesStaticticParam::StarsCount))
        children.emplace_back("Coins", progress_.Consumables().Gold().Value());
    if (Has(mask, SharesStaticticParam::MissionConmpited))
        children.emplace_back("Missions", progress_.Journey().TotalStarts());
    if (Has(mask, SharesStaticticParam::RewardVideoWatched))
        children.emplace_back("RewardedVideoWatched", _statistic.RewardsCount());
    if (Has(mask, SharesStaticticParam::IsCheater)) children.emplace_back("Cheater", 0);
    // The result is a list of exactly one parameter even when the mask selects nothing; its
    // children are then empty.
    return {CustomEventParam("_common", std::move(children))};
}

EventParams MetricsSharedParamsProvider::GetProgressParams() const {
    EventParams list = GetCommonEventParams();
    list.emplace_back("StarsAvailable", progress_.Consumables().Stars().Value());
    // Only the first chapter's levels are listed. The check comes first because front() on an
    // empty vector is undefined.
    if (!progress_.Journey().Chapters().empty()) {
        int number = 0;
        // Numbers start at 1, so the keys run "Mission1Medals", "Mission2Medals" and so on, in the
        // order of the levels.
        for (const core::Ref<JourneyLevelProgress>& level : progress_.Journey().Chapters().front().Levels())
            list.emplace_back("Mission" + std::to_string(++number) + "Medals", level->Medels());
    }
    list.emplace_back("TotalStarsEarned", _statistic.StarsEarned());
    list.emplace_back("TotalStarsSpent", _statistic.StarsSpended());
    EventParams plane = GetPlaneMetricaParams();
    list.insert(list.end(), plane.begin(), plane.end());
    // With no current stage the key is left out, unlike the equipment keys, which get
    // placeholders.
    if (const core::Ref<PilotPathStage> stage = progress_.Pilot().Path().CurrentStage().Value())
        list.emplace_back("PilotPathStage", stage->Index());
    AddFitData(list);
    return list;
}

EventParams MetricsSharedParamsProvider::GetPlaneMetricaParams() const {
    const core::Ref<ShipSlot>& active = progress_.Hangar().ActiveSlot().Value();
    Fitting& fitting = progress_.Inventory().Fitting();
    // Without an active ship the ID is "_", but power and hit points are still read from the
    // fitting.
    return {CustomEventParam("CurrentPlaneID", active ? active->Ship().EntityID : std::string("_")),
            CustomEventParam("CurrentPlaneDPS", fitting.AttackPower().Value()),
            CustomEventParam("CurrentPlaneHP", fitting.HitPints().Value())};
}

EventParams MetricsSharedParamsProvider::GetDefaultMetricaParams(const JourneyLevelProgress& level,
                                                                 Model::Difficulty difficulty) const {
    return {CustomEventParam("MissionID", level.Prefab().LevelID),
            CustomEventParam("Difficulty", static_cast<int>(difficulty)),
            CustomEventParam("Tries", level.GetDifficultyProgress(difficulty).TrysCount.Value())};
}

EventParams
MetricsSharedParamsProvider::GetAddWinMetricaParams(const JourneyLevelProgress& level,
                                                    Model::Difficulty difficulty,
                                                    const Battle::Core::LevelProgress& result) const {
    // Medals come from the stored progress of this difficulty and stars from the battle result, so
    // the medals reflect whatever the profile holds when this is called.
    return {CustomEventParam("MedalsEarned", level.GetDifficultyProgress(difficulty).Medals()),
            CustomEventParam("StarsCollected", result.StarsCollected)};
}

EventParams
MetricsSharedParamsProvider::GetAddFailMetricaParams(const Battle::Core::LevelProgress& result) const {
    return {CustomEventParam("ResourcesCollected", _statistic.ResourcesApplied() ? 1 : 0),
            CustomEventParam("StarsCollected", result.StarsCollected)};
}

int MetricsSharedParamsProvider::DeathMeters(float lastPlayerY) {
    // Truncation happens on the tenths: 1234.5 becomes 123.45, then 123, then 1230, and -17
    // becomes -1, then -10. Positions between -10 and 10 give 0. The truncated value must fit an
    // int.
    return static_cast<int>(std::trunc(static_cast<double>(lastPlayerY) * 0.1)) * 10;
}

EventParams MetricsSharedParamsProvider::GetDeathMetricaParams(const PlayerDeathData& deathData) const {
    // Only the vertical position is rounded; posX goes out as it is.
    return {CustomEventParam("EnemyID", deathData.KilledByUniqID),
            CustomEventParam("DeathMeters", DeathMeters(deathData.LastPlayerPosition.y)),
            CustomEventParam("posX", deathData.LastPlayerPosition.x)};
}

EventParams MetricsSharedParamsProvider::GetMedalMetricaParams(const std::string& levelId,
                                                               int medalId) const {
    return {CustomEventParam("MissionID", levelId), CustomEventParam("MedalID", medalId)};
}

void MetricsSharedParamsProvider::AddFitData(EventParams& list) const {
    const Fitting& fitting = progress_.Inventory().Fitting();
    // Five fixed slots with three keys each, so 15 entries are appended whether or not the slots
    // are filled.
    AddEqipData(list, "MainWeapon", fitting.GetSlot(FittingSlotID::MainGun).Item());
    AddEqipData(list, "SecondWeapon", fitting.GetSlot(FittingSlotID::SecondaryGun).Item());
    AddEqipData(list, "Armor", fitting.GetSlot(FittingSlotID::Armor).Item());
    AddEqipData(list, "Drone1", fitting.GetSlot(FittingSlotID::Drone_1).Item());
    AddEqipData(list, "Drone2", fitting.GetSlot(FittingSlotID::Drone_2).Item());
}

void MetricsSharedParamsProvider::AddEqipData(EventParams& list, const std::string& name,
                                              const ItemEquipment* equipment) const {
    // name is the key prefix: "Armor" gives "ArmorID", "ArmorLevel" and "ArmorName". A null item
    // is allowed and gives 0, 0 and "_".
    list.emplace_back(name + "ID", equipment ? static_cast<int>(equipment->ItemID()) : 0);
    list.emplace_back(name + "Level", equipment ? equipment->Level() : 0);
    list.emplace_back(name + "Name", equipment ? ItemName(equipment->ItemID()) : std::string("_"));
}

void MetricsSharedParamsProvider::AddBoostersData(EventParams& list) const {
    const Fitting& fitting = progress_.Inventory().Fitting();
    // Booster slots are asked for by the numbers 1 and 2, matching the key prefixes.
    // GetProgressParams does not include this group.
    AddBoosterData(list, "Booster1", fitting.GetBoosterSlot(1).Item());
    AddBoosterData(list, "Booster2", fitting.GetBoosterSlot(2).Item());
}

void MetricsSharedParamsProvider::AddBoosterData(EventParams& list, const std::string& name,
                                                 const ItemBooster* booster) const {
    // Like the equipment group but without a level; a null booster gives 0 and "_".
    list.emplace_back(name + "ID", booster ? static_cast<int>(booster->ItemID()) : 0);
    list.emplace_back(name + "Name", booster ? ItemName(booster->ItemID()) : std::string("_"));
}

} // namespace Tarvok::Progress
