/*
 * Settles a finished battle and hands control back to the environment beneath it. A result screen
 * passes its crediting work to Leave as a function, for which CreditStars and GrantRewards supply
 * the pieces. Leave runs that function, then the creator's callbacks, then the interstitial, and
 * holds the first exception until the interstitial has been started. The pop is left to the
 * interstitial's continuation.
 */
#include "presentation/battlescreens/results/ResultExit.h"

#include "core/Log.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/InterstatialVideoProvider.h"

#include <exception>

namespace Tarvok::Emvironments::Battle {

namespace {

// The check is made at the moment of the pop, since an advert's result may arrive after the
// environments are gone.
void PopCurrent() {
    if (Nimbra::FApplication::HasEnvironments()) Nimbra::FApplication::Environments().PopEnvironment();
}

} // namespace

int ResultExit::CreditStars(Tarvok::Battle::Core::LevelProgress& progress) {
    return progress.AccrualStars(Progress::Game::State().Consumables().StarsSink());
}

void ResultExit::GrantRewards(Tarvok::Battle::FrontEnd::LevelFrontEnd& level, const std::string& source) {
    // A copy: granting may raise events whose handlers touch the view.
    const Tarvok::Battle::Core::RewardList rewards = level.PlayerProgress().Rewards();
    for (const core::Ref<Model::Reward>& reward : rewards) {
        if (!reward) continue;
        // The cast serves the log alone: a reward of another type is still applied below.
        if (auto* known = dynamic_cast<Progress::Reward*>(reward.Get()))
            core::Log::Message("Processing reward... {}", known->Name());
        Progress::ApplyReward(*reward, Progress::Game::State(), source);
    }
}

void ResultExit::Leave(Tarvok::Battle::FrontEnd::LevelFrontEnd& level, const std::function<void()>& credit,
                       const ResultCallbacks& callbacks) {
    std::exception_ptr failure;
    try {
        credit();
    } catch (...) {
        failure = std::current_exception();
    }
    if (Tarvok::Battle::Core::LevelProgress* progress = level.LevelProgress()) {
        // The loop walks a copy, so a callback that alters or destroys the caller's list cannot
        // invalidate the iteration. Without a level progress there is nothing to pass, and the
        // callbacks are skipped.
        for (const auto& callback : ResultCallbacks(callbacks)) {
            if (!callback) continue;
            try {
                callback(*progress);
            } catch (...) {
                // The first error wins: if credit and a callback both throw, credit's is raised
                // and the callback's is dropped.
                if (!failure) failure = std::current_exception();
            }
        }
    }
    TryShowInterstatial();
    if (failure) std::rethrow_exception(failure);
}

void ResultExit::TryShowInterstatial() {
    using Nimbra::Advertisement::AdsProvider;
    if (AdsProvider::HasActive()) {
        AdsProvider::active().Interstatial().TryStart([] { PopCurrent(); }, kInterstitial);
        return;
    }
    // No advert system: the pop still comes on the next frame, as the provider's would.
    if (Nimbra::FApplication::HasEnvironments())
        Nimbra::FApplication::BeforeUpdate().Add([] { PopCurrent(); }, "InterstatialVideoProvider.Continue");
}

} // namespace Tarvok::Emvironments::Battle
