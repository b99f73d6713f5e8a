#pragma once
// The bus hears each achievement stage the player takes.
#include "progress/root/ProgressEvent.h"

#include <string>

namespace Tarvok::Progress {

class AchivementsStageTaked final : public ProgressEvent {
public:
    AchivementsStageTaked(std::string achievementId, int stageIndex)
        : ProgressEvent("AchivementsStageTaked")
        , AchievementID(std::move(achievementId))
        , StageIndex(stageIndex) {}
    std::string AchievementID;
    int StageIndex;
};

} // namespace Tarvok::Progress
