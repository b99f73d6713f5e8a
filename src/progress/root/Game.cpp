/*
 * Holds the run's profile in one static reference, which SetState replaces and the reset hook
 * clears, so HasState is false again.
 */
#include "progress/root/Game.h"

#include "core/Statics.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {
namespace {
core::Ref<GameProgress> s_state;
core::ResetHook s_reset([] { s_state = nullptr; });
} // namespace

GameProgress& Game::State() { return *s_state; }
bool Game::HasState() { return static_cast<bool>(s_state); }
void Game::SetState(core::Ref<GameProgress> state) { s_state = std::move(state); }

} // namespace Tarvok::Progress
