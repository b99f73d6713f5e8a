#include "domain/progress/root/Game.h"

#include "core/Errors.h"
#include "core/Statics.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/game/GamePrefs.h"

namespace Tarvok::Progress {
namespace {
// Never destroyed, like the application's own state: a profile still published when
// a library ends the process with exit() would unsubscribe from statics already gone.
// The reset lets it go.
core::Ref<GameProgress>& s_state = *new core::Ref<GameProgress>();
std::unique_ptr<Tarvok::Game::GamePrefs> s_prefs;
std::filesystem::path s_cashPath;
core::ResetHook s_reset([] {
    s_state = nullptr;
    s_prefs.reset();
    s_cashPath.clear();
});
} // namespace

GameProgress& Game::State() { return *s_state; }
bool Game::HasState() { return static_cast<bool>(s_state); }
void Game::SetState(core::Ref<GameProgress> state) { s_state = std::move(state); }

Tarvok::Game::GamePrefs& Game::Prefs() {
    if (!s_prefs) core::ThrowNullReference("Game.Prefs");
    return *s_prefs;
}
bool Game::HasPrefs() { return static_cast<bool>(s_prefs); }
void Game::SetPrefs(std::unique_ptr<Tarvok::Game::GamePrefs> prefs) { s_prefs = std::move(prefs); }
const std::filesystem::path& Game::CashPath() { return s_cashPath; }
void Game::SetCashPath(std::filesystem::path path) { s_cashPath = std::move(path); }

} // namespace Tarvok::Progress
