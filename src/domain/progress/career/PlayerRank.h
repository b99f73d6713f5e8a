#pragma once
// The player's rank: the sum of the achievements' active stage indices placed in the
// rank list. It only rises, may skip ranks, and is recomputed after loading and on
// every stage taken; nothing of it is saved.
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/root/OwnedValue.h"
#include "domain/progress/root/ProgressEvent.h"

namespace Tarvok::Progress {

class AchivementsCollection;
class AchivementsStageTaked;

struct RankProgress {
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Progress = 0;
    bool operator==(const RankProgress&) const = default;
};

// The player's current rank and place within it.
class IPlayerRank {
public:
    virtual ~IPlayerRank() = default;
    virtual Nimbra::Common::IObservableValueProvider<int>& Level() const = 0;
    virtual Nimbra::Common::IObservableValueProvider<RankProgress>& Progress() const = 0;
};

// The configuration of any rank.
class IRangInfoProvider {
public:
    virtual ~IRangInfoProvider() = default;
    // The index is clamped to the list.
    virtual const PlayerRankConfig& GetRangConfig(int rankID) const = 0;
};

class PlayerRank : public IPlayerRank, public IRangInfoProvider {
public:
    PlayerRank(const AchivementsCollection& collection, const AchievementCollectionConfig& configuration,
               ProgressBus& bus);
    ~PlayerRank() override;

    Nimbra::Common::IObservableValueProvider<int>& Level() const override { return level_.Get(); }
    Nimbra::Common::IObservableValueProvider<RankProgress>& Progress() const override {
        return progress_.Get();
    }
    const PlayerRankConfig& GetRangConfig(int rankID) const override;
    void Recalculate();

private:
    void CheckRank(int total);
    void StageTaked(AchivementsStageTaked& taken);

    const AchivementsCollection& _collection;
    const AchievementCollectionConfig& _configuration;
    ProgressBus& bus_;
    OwnedValue<int> level_{"PlayerRank.Level", 0};
    OwnedValue<RankProgress> progress_{"PlayerRank.Progress"};
    const PlayerRankConfig* _currentConfig = nullptr;
};

} // namespace Tarvok::Progress
