#pragma once
// Where and by what the jet was killed, as a lost battle reports it.
#include "domain/simulation/core/LevelProgress.h"

namespace Tarvok::Progress {

struct PlayerDeathData {
    PlayerDeathData() = default;
    PlayerDeathData(float lastHitScrollPosition, core::Vec2 lastPlayerPosition, int32_t killedByUniqID)
        : LastHitScrollPosition(lastHitScrollPosition)
        , LastPlayerPosition(lastPlayerPosition)
        , KilledByUniqID(killedByUniqID) {}
    explicit PlayerDeathData(const Battle::Core::LevelProgress& levelProgress)
        : PlayerDeathData(levelProgress.LastHitScrollPosition, levelProgress.LastPlayerPosition,
                          levelProgress.KilledByUniqID) {}

    float LastHitScrollPosition = 0.0f;
    core::Vec2 LastPlayerPosition{0.0f};
    int32_t KilledByUniqID = 0;
};

} // namespace Tarvok::Progress
