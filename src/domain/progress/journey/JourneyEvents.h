#pragma once
// The end of a battle on a journey level, as the bus hears it.
#include "domain/progress/root/ProgressEvent.h"
#include "framework/events/FEvent.h"

namespace Tarvok::Battle::Core {
class LevelProgress;
}

namespace Tarvok::Progress {

class DifficultyProgress;
class JourneyLevelProgress;

enum class Result { Win = 0, Lose = 1 };

class LevelEnded final : public ProgressEvent {
public:
    LevelEnded(DifficultyProgress& difficulty, const Battle::Core::LevelProgress* levelProgress,
               Result result);
    JourneyLevelProgress& Level;
    DifficultyProgress& Difficulty;
    // The battle's own record; may be missing for a battle the game did not track.
    const Battle::Core::LevelProgress* LevelProgress;
    Tarvok::Progress::Result Result;
};

// A lost battle on one difficulty, as that difficulty's own listeners hear it.
class LevelFailed final : public Nimbra::Events::FEvent {
public:
    explicit LevelFailed(DifficultyProgress& difficulty);
    JourneyLevelProgress& Level;
    DifficultyProgress& Difficulty;
};

} // namespace Tarvok::Progress
