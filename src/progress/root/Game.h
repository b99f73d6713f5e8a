#pragma once
// The one profile of the run, reachable from every screen, battle screen and logger
// once start-up has published it.
#include "core/Ref.h"

namespace Tarvok::Progress {

class GameProgress;

class Game {
public:
    // Throws core::NullReference before a profile is published.
    static GameProgress& State();
    static bool HasState();
    static void SetState(core::Ref<GameProgress> state);
};

} // namespace Tarvok::Progress
