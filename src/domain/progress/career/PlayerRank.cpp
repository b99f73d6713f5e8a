/*
 * Converts the total of stage indices into a level and a place within that rank, and publishes
 * both as observable values. The constructor subscribes to the bus and the destructor
 * unsubscribes, so the bus, the collection and the configuration must outlive this object. The
 * rank list needs at least one entry.
 */
#include "domain/progress/career/PlayerRank.h"

#include "domain/progress/career/AchievementEvents.h"
#include "domain/progress/career/AchivementsCollection.h"

#include <algorithm>

namespace Tarvok::Progress {

PlayerRank::PlayerRank(const AchivementsCollection& collection,
                       const AchievementCollectionConfig& configuration, ProgressBus& bus)
    : _collection(collection)
    , _configuration(configuration)
    , bus_(bus)
    , _currentConfig(&GetRangConfig(0)) {
    bus_.RegisterHandler<AchivementsStageTaked>({this, &PlayerRank::StageTaked});
}

PlayerRank::~PlayerRank() { bus_.RemoveHandler<AchivementsStageTaked>({this, &PlayerRank::StageTaked}); }

const PlayerRankConfig& PlayerRank::GetRangConfig(int rankID) const {
    const auto& ranks = _configuration.RanksConfig();
    return ranks[static_cast<size_t>(std::clamp(rankID, 0, static_cast<int>(ranks.size()) - 1))];
}

void PlayerRank::Recalculate() {
    int total = 0;
    for (const core::Ref<AchivementData>& achievement : _collection.Achivements())
        total += achievement->ActiveStageIndex();
    // Runs first, so that the range published below belongs to the rank just reached.
    CheckRank(total);
    const PlayerRankConfig& current = *_currentConfig;
    progress_.Set(RankProgress{current.Min(), current.Max(), std::min(total, current.Max())});
}

void PlayerRank::CheckRank(int total) {
    const auto& ranks = _configuration.RanksConfig();
    const int last = static_cast<int>(ranks.size()) - 1;
    // A rank's Max already belongs to the next rank. With Max values 3, 7 and 12, a total of 2
    // stays at level 0, while 7 goes straight to level 2. The last rank has no way out, so
    // Recalculate caps the shown progress at its Max.
    if (total < _currentConfig->Max() || level_.Value() >= last) return;
    int next = level_.Value() + 1;
    while (next < last && ranks[static_cast<size_t>(next)].Max() <= total)
        ++next;
    _currentConfig = &ranks[static_cast<size_t>(next)];
    level_.Set(next);
}

void PlayerRank::StageTaked(AchivementsStageTaked&) { Recalculate(); }

} // namespace Tarvok::Progress
