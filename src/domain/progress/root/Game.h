#pragma once
// The one profile of the run and the player's settings, reachable from every screen,
// battle screen and logger once start-up has published them.
#include "core/Ref.h"

#include <filesystem>
#include <memory>

namespace Tarvok::Game {
class GamePrefs;
}

namespace Tarvok::Progress {

class GameProgress;

class Game {
public:
    // Throws core::NullReference before a profile is published.
    static GameProgress& State();
    static bool HasState();
    static void SetState(core::Ref<GameProgress> state);

    // Throws core::NullReference before the settings are published.
    static Tarvok::Game::GamePrefs& Prefs();
    static bool HasPrefs();
    static void SetPrefs(std::unique_ptr<Tarvok::Game::GamePrefs> prefs);
    // "game_cash" in the data folder; nothing reads it yet.
    static const std::filesystem::path& CashPath();
    static void SetCashPath(std::filesystem::path path);
};

} // namespace Tarvok::Progress
