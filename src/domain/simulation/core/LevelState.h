#pragma once
// The states of a level as the simulation runs it and the view reads it.
#include <cstdint>

namespace Tarvok::Battle::Core {

enum class LevelState : uint8_t {
    Prepire = 0,
    WaitPlayers = 1,
    Process = 2,
    Ended = 4,
    Failed = 5,
    Expired = 6,
    Paused = 7,
    WaitAdv = 8,
};

} // namespace Tarvok::Battle::Core
