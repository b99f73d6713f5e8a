/*
 * Decides whether an interstitial may show and makes sure the waiting caller goes on. TryStart
 * checks the suppression time, the platform, then the placement's own switch and cooldown, and
 * hands over to StartAction if all allow it. The adapter later reports through Complited or
 * ViewFailed. Refusals and reports alike end in Continue, which queues the stored callback.
 * Configuration changes and completed rewarded adverts arrive through the subscriptions made in
 * SetUp.
 */
#include "services/advertisement/InterstatialVideoProvider.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"
#include "services/advertisement/RewardedVideoProvider.h"

#include <algorithm>

namespace Nimbra::Advertisement {

using Statistic::CustomEventParam;
using Statistic::MetricsController;

namespace {
// Shared by all providers and not tied to the life of one, so the reset hook has to clear the
// subscribers.
Events::Multicast<const std::string&> s_onComplited, s_onViewFailed;
const core::ResetHook kReset([] {
    s_onComplited.Clear();
    s_onViewFailed.Clear();
});

int32_t Now() { return FApplication::Time().LocalTime(); }
const char* Bool(bool value) { return value ? "True" : "False"; }
} // namespace

IterstatialPlacementState::IterstatialPlacementState(std::string placementID,
                                                     const InterstatialPlacementConfig& config)
    : PlacementID(std::move(placementID)) {
    // The cooldown end is still 0 here, so a new placement is available at once if it is enabled.
    ConfigChanged(config);
}

void IterstatialPlacementState::ConfigChanged(const InterstatialPlacementConfig& config) {
    core::Log::Message(" ## Config {}: {}", config.ShowCooldown, Bool(config.Enabled));
    // Only the length of later cooldowns changes; one already running keeps its end time.
    _cooldownDelay = config.ShowCooldown;
    Enabled = config.Enabled;
}

// Sets the end outright: at 1000 with a delay of 60 it becomes 1060, whatever it was before.
void IterstatialPlacementState::StartCooldown() { _cooldownTime = Now() + _cooldownDelay; }

void IterstatialPlacementState::SetCooldown(int32_t cooldown) {
    // Extends a running cooldown, or starts from now if it has passed. At 1000 with 30 to add, an
    // end of 1060 becomes 1090 and an end of 900 becomes 1030.
    _cooldownTime = std::max(_cooldownTime, Now()) + cooldown;
}

bool IterstatialPlacementState::IsAvailable() const { return Now() >= _cooldownTime; }

Events::Multicast<const std::string&>& InterstatialVideoProvider::OnComplited() { return s_onComplited; }
Events::Multicast<const std::string&>& InterstatialVideoProvider::OnViewFailed() { return s_onViewFailed; }

InterstatialVideoProvider::InterstatialVideoProvider(RewardedVideoProvider& rewarded,
                                                     IInterstatialConfigProvider& configProvider)
    : rewarded_(rewarded)
    , _configProvider(configProvider) {}

void InterstatialVideoProvider::SetUp() {
    // Subscriptions hold the provider weakly, so whichever of the two goes first is safe.
    _configProvider.OnConfigurationChanged() += Events::Delegate<>(
        this, core::Weakly(this, [](InterstatialVideoProvider& self) { self.ConfigurationChanged(); }));
    rewarded_.OnComplited += Events::Delegate<const std::string&>(
        this, core::Weakly(this, [](InterstatialVideoProvider& self, const std::string& placement) {
            self.RewardCompited(placement);
        }));
    // The event tells only of later changes, so the delay already in force is read here.
    ConfigurationChanged();
}

void InterstatialVideoProvider::ConfigurationChanged() {
    _rewardDalay = _configProvider.GetRewardDelay();
    for (IterstatialPlacementState& state : _placements)
        state.ConfigChanged(_configProvider.GetInterstatialPlacement(state.PlacementID));
}

void InterstatialVideoProvider::RewardCompited(const std::string&) {
    // Taking the later time means a short reward delay cannot cut a longer suppression. At 1000
    // with a delay of 30 the end is 1030, but an end of 1100 stays.
    _suppressTime = std::max(_suppressTime, Now() + _rewardDalay);
}

void InterstatialVideoProvider::SuppressUntill(int32_t suppressTime) {
    _suppressTime = std::max(_suppressTime, suppressTime);
}

void InterstatialVideoProvider::AddInterstitialCooldown(const std::string& placementID, int32_t addTime) {
    GetPlacement(placementID).SetCooldown(addTime);
}

IterstatialPlacementState& InterstatialVideoProvider::GetPlacement(const std::string& placementID) {
    for (IterstatialPlacementState& state : _placements)
        if (state.PlacementID == placementID) return state;
    // Placements are created on first use. Adding one may move the vector's elements, so a
    // returned reference holds only until another new id is asked for.
    _placements.emplace_back(placementID, _configProvider.GetInterstatialPlacement(placementID));
    return _placements.back();
}

void InterstatialVideoProvider::TryStart(ResultCallback resultCallback, std::string placementID) {
    // A caller still waiting is replaced, never called: only the latest caller goes on.
    _lastPlacementID = std::move(placementID);
    _showRewardCallback = std::move(resultCallback);
    IterstatialPlacementState& placement = GetPlacement(_lastPlacementID);
    // Tested before anything else, so even a ready and enabled placement waits. At exactly
    // _suppressTime the advert is allowed again.
    if (Now() < _suppressTime) {
        core::Log::Message("Skiped by reward");
        Continue();
        return;
    }
    core::Log::Message("Placing {}:{}:{}", _lastPlacementID, Bool(placement.Enabled),
                       Bool(placement.IsAvailable()));
    if (!IsPlatformReady()) {
        core::Log::Message("Platform not ready");
        isReady_ = false;
        Continue();
        return;
    }
    if (placement.Enabled && placement.IsAvailable()) {
        // True means an advert has started and the adapter's report will release the caller. False
        // means no report will follow, so the caller is released here.
        if (!StartAction(_lastPlacementID)) Continue();
        return;
    }
    core::Log::Message("   Enabled:{} IsAvailable:{}", Bool(placement.Enabled),
                       Bool(placement.IsAvailable()));
    Continue();
}

void InterstatialVideoProvider::Continue() {
    // The callback is read when the action runs, so a later TryStart in the same frame
    // takes the place of the one that queued it.
    FApplication::BeforeUpdate().Add(core::Keep(this,
                                                [](InterstatialVideoProvider& self) {
                                                    ResultCallback callback =
                                                        std::move(self._showRewardCallback);
                                                    // Cleared before the call, because a moved-from
                                                    // std::function has no defined content and the
                                                    // callback may itself call TryStart. Clearing
                                                    // afterwards would wipe the callback stored by that
                                                    // call. A second queued action finds null and does
                                                    // nothing.
                                                    self._showRewardCallback = nullptr;
                                                    if (callback) callback();
                                                }),
                                     "InterstatialVideoProvider.Continue");
}

void InterstatialVideoProvider::Complited() {
    // Queued first, so the caller still goes on if a subscriber below throws.
    Continue();
    IterstatialPlacementState& placement = GetPlacement(_lastPlacementID);
    // Its destructor runs as the method is left, after the subscribers and also on an exception,
    // so the ready flag drops and the show is counted either way.
    struct Finally {
        InterstatialVideoProvider& self;
        std::string name;
        ~Finally() {
            self.isReady_ = false;
            MetricsController::LogCustomEvent("advertisement", CustomEventParam("inter", name));
        }
    } finally{*this, placement.PlacementID};
    // Started before the subscribers run, so one that asks about this placement already sees the
    // new cooldown.
    placement.StartCooldown();
    s_onComplited.Invoke(placement.PlacementID);
}

void InterstatialVideoProvider::ViewFailed(const std::string& error) {
    // A failed view starts no cooldown, so the placement can be tried again straight away.
    Continue();
    s_onViewFailed.Invoke(error);
    MetricsController::LogCustomEvent("advertisement", CustomEventParam("failed", error));
}

} // namespace Nimbra::Advertisement
