/*
 * Answers the start request with a tutorial battle and later steers the player from that battle to
 * a new home. StartupRequest builds the level and the player, overrides the request and remembers
 * the battle; EnvironmentTransition recognises the departure from that same battle and swaps the
 * target. The gift itself then follows the map handling inherited from GiftScript. The two
 * handlers have different lifetimes: the transition one goes in UnbindEvents, the request one in
 * Dispose.
 */
#include "presentation/home/tutorials/scripts/FirstStart.h"

#include "domain/model/StartEnvironmentRequest.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentEvents.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/tutorials/scripts/TutorialPlaneProvider.h"

namespace Tarvok::GUI::Tutorial {

using Model::Difficulty;

FirstStart::FirstStart(TutorialManager& manager)
    : GiftScript("first.Start", LINKED_FLAG, manager, "tutorial.gift.ship",
                 {"FirstFlightEnded_1", "FirstFlightEnded_2"}) {}

void FirstStart::BindEvents(Progress::GameProgress& gameState) {
    GiftScript::BindEvents(gameState);
    gameState.EventBus().RegisterHandler<Model::StartEnvironmentRequest>({this, &FirstStart::StartupRequest});
    // The transition handler is added only where environments exist; UnbindEvents makes the same
    // test before removing it.
    if (Nimbra::FApplication::HasEnvironments())
        Nimbra::FApplication::Environments().OnEnvironmentTransition.Add(
            {this, &FirstStart::EnvironmentTransition});
}

void FirstStart::UnbindEvents() {
    // The start-request handler stays: the request comes once a run, before completion.
    GiftScript::UnbindEvents();
    if (Nimbra::FApplication::HasEnvironments())
        Nimbra::FApplication::Environments().OnEnvironmentTransition.Remove(
            {this, &FirstStart::EnvironmentTransition});
}

// Removes the request handler that UnbindEvents leaves on the bus. With no game state there is no
// bus to remove it from, hence the test.
void FirstStart::Dispose() {
    GiftScript::Dispose();
    if (Progress::GameProgress* state = GameState())
        state->EventBus().RemoveHandler<Model::StartEnvironmentRequest>({this, &FirstStart::StartupRequest});
}

// Needs a game state, since the journey is read from it. Two calls give two separate progress
// objects, so whoever records a result must keep the one it started with, as StartupRequest does.
core::Ref<Progress::JourneyLevelProgress> FirstStart::GetTutorialLevelProgress() const {
    Progress::JourneyLevelPrefab prefab{kLevelId, kMusic, 0};
    return core::Make<Progress::JourneyLevelProgress>(GameState()->Journey(), std::move(prefab));
}

Battle::Core::PlayerDefinition_New FirstStart::GetPlayerDefinition() const {
    const TutorialPlaneProvider provider(GameState()->Items());
    return Battle::Core::PlayerDefinition_New(provider.GetStartPlane(), provider);
}

void FirstStart::StartupRequest(Model::StartEnvironmentRequest& request) {
    // With the script completed or its flag set, the request is left untouched and the run starts
    // as it was asked to.
    if (Complited() || FlagSet()) return;
    core::Ref<Progress::JourneyLevelProgress> level = GetTutorialLevelProgress();
    core::Ref<Progress::DifficultyProgress> difficulty(&level->GetDifficultyProgress(Difficulty::Normal));
    std::vector<Battle::Core::PlayerDefinition_New> players;
    players.push_back(GetPlayerDefinition());
    auto startData = std::make_shared<Battle::Core::StartLevelData>(
        kLevelId, kMusic, Difficulty::Normal, difficulty->WinsCount.Value(), std::move(players));
    auto battle = Emvironments::BattleEnvironment::StartWithoutStatistic(startData);
    request.Override(battle, false);
    // Remembered so that EnvironmentTransition can tell this battle from the others by its
    // address.
    battle_ = battle;
    // The callbacks hold the level: nothing else does once the start-up has gone.
    battle->OnComplite(
        [level, difficulty](Battle::Core::LevelProgress& result) { difficulty->Win(&result); });
    battle->OnFailed([level, difficulty](Battle::Core::LevelProgress& result) {
        difficulty->Failed(Progress::PlayerDeathData(result), &result);
    });
    // The attempt is marked on the same difficulty object that the two callbacks above report the
    // win or the loss to.
    difficulty->Started();
}

void FirstStart::EnvironmentTransition(Nimbra::Environments::Transition& transition) {
    // The test for an empty From is needed as well as the comparison: battle_ yields null while no
    // battle has been started here, so a transition from nowhere would otherwise compare null with
    // null and count as leaving the battle.
    if (_replaced || !transition.From || transition.From != battle_.Get()) return;
    // Set before the home is made, so the target is replaced at most once in the life of the
    // script.
    _replaced = true;
    core::Ref<Emvironments::BaseEnvironment> home = core::Make<Emvironments::BaseEnvironment>();
    transition.ReplaceTagretEnvironment(home.Get());
}

} // namespace Tarvok::GUI::Tutorial
