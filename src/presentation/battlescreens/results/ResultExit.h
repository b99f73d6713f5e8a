#pragma once
// What both result screens do on leaving: credit the battle's stars, grant the
// rewards that are due, call the creator's callbacks and offer the interstitial,
// whose result pops the battle environment. The callbacks and the pop always run,
// whatever the crediting throws; the error is raised again after them, so the win
// or loss is reported and the player is never stranded.
#include "domain/simulation/core/LevelProgress.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

using ResultCallbacks = std::vector<std::function<void(Tarvok::Battle::Core::LevelProgress&)>>;

struct ResultExit {
    static constexpr const char* kInterstitial = "battle.ended";

    // Credits the stars with the source "level"; returns the amount.
    static int CreditStars(Tarvok::Battle::Core::LevelProgress& progress);
    // Grants each reward of the battle, in order, with the source.
    static void GrantRewards(Tarvok::Battle::FrontEnd::LevelFrontEnd& level, const std::string& source);
    // Runs credit (guarded), then the callbacks and the interstitial with its pop.
    static void Leave(Tarvok::Battle::FrontEnd::LevelFrontEnd& level, const std::function<void()>& credit,
                      const ResultCallbacks& callbacks);
    // The interstitial "battle.ended"; its result, shown or not, pops the current environment.
    static void TryShowInterstatial();
};

} // namespace Tarvok::Emvironments::Battle
