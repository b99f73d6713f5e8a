#pragma once
// The player's rank: the sum of the achievements' active stage indices placed in the
// rank list. It only rises, may skip ranks, and is recomputed after loading and on
// every stage taken; nothing of it is saved.
#include "progress/career/AchievementConfig.h"
#include "progress/root/OwnedValue.h"
#include "progress/root/ProgressEvent.h"

namespace Tarvok::Progress {

class AchivementsCollection;
class AchivementsStageTaked;

struct RankProgress {
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Progress = 0;
    bool operator==(const RankProgress&) const = default;
};

class PlayerRank {
public:
    PlayerRank(const AchivementsCollection& collection, const AchievementCollectionConfig& configuration,
               ProgressBus& bus);
    ~PlayerRank();

    Nimbra::Common::IObservableValueProvider<int>& Level() const { return level_.Get(); }
    Nimbra::Common::IObservableValueProvider<RankProgress>& Progress() const { return progress_.Get(); }
    // The configuration of a rank, the index clamped to the list.
    const PlayerRankConfig& GetRangConfig(int rankID) const;
    void Recalculate();

private:
    void CheckRank(int total);
    void StageTaked(AchivementsStageTaked& taken);

    const AchivementsCollection& collection_;
    const AchievementCollectionConfig& configuration_;
    ProgressBus& bus_;
    OwnedValue<int> level_{"PlayerRank.Level", 0};
    OwnedValue<RankProgress> progress_{"PlayerRank.Progress"};
};

} // namespace Tarvok::Progress
