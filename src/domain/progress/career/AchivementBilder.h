#pragma once
// Builds the seven achievements from their configuration, each with the stage kind
// that follows its source: destroyed planes, rescued agents, destroyed cannons and
// bosses, opened levels of the first chapter, reforges to a tier, and medals won.
#include "domain/progress/career/AchivementData.h"

namespace Tarvok::Progress {

class GameProgress;

class AchivementBilder {
public:
    explicit AchivementBilder(GameProgress& progress)
        : progress_(progress) {}

    core::Ref<AchivementData> CreateClearSky(const AchievementConfig& config) const;
    core::Ref<AchivementData> CreateSaveAgents(const AchievementConfig& config) const;
    core::Ref<AchivementData> CreateScurchedEarth(const AchievementConfig& config) const;
    core::Ref<AchivementData> CreateWarrior(const AchievementConfig& config) const;
    // A stage per level id; complete once that level of the first chapter is open.
    core::Ref<AchivementData> CreateLevelsAchivement(const AchievementConfig& config) const;
    // Counts the reforges to at least each stage's tier.
    core::Ref<AchivementData> CreateInnovations(const AchievementConfig& config) const;
    // Follows the journey's medal total.
    core::Ref<AchivementData> CreateTargetsAchivement(const AchievementConfig& config) const;

private:
    core::Ref<AchivementData> Make(const AchievementConfig& config,
                                   std::vector<core::Ref<AchivementStage>> stages) const;
    core::Ref<AchivementData> CreateFlagAchivement(const AchievementConfig& config, int32_t flag) const;

    GameProgress& progress_;
};

} // namespace Tarvok::Progress
