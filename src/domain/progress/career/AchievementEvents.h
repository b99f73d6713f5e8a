#pragma once
// The bus hears each achievement stage the player takes.
#include "domain/progress/root/ProgressEvent.h"

namespace Tarvok::Progress {

class AchivementData;
class AchivementStage;

class AchivementsStageTaked final : public ProgressEvent {
public:
    AchivementsStageTaked(AchivementStage& stage, AchivementData& achivement)
        : ProgressEvent("AchivementsStageTaked")
        , Stage(stage)
        , Achivement(achivement) {}
    AchivementStage& Stage;
    AchivementData& Achivement;
};

} // namespace Tarvok::Progress
