/*
 * Carries the result of a rewarded advert from the service adapter back to the screen that asked
 * for it. Start stores one pending callback; Complited, ViewFailed or ViewSkiped takes it out and
 * queues it on BeforeUpdate, so it runs outside the adapter's own call. An empty callback slot
 * means that no advert is waiting, and a further report then has nobody left to answer. Readiness
 * goes through the same queue.
 */
#include "services/advertisement/RewardedVideoProvider.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"

namespace Nimbra::Advertisement {

using Statistic::CustomEventParam;
using Statistic::MetricsController;

namespace {
// Static, so one listener hears failures from every provider; the reset hook empties the list.
Events::Multicast<const std::string&> s_onViewFailed;
const core::ResetHook kReset([] { s_onViewFailed.Clear(); });
} // namespace

const char* ToString(VideoViewResult result) {
    switch (result) {
    case VideoViewResult::Complited:
        return "Complited";
    case VideoViewResult::skiped:
        return "skiped";
    case VideoViewResult::failed:
        return "failed";
    }
    return "unknown";
}

Events::Multicast<const std::string&>& RewardedVideoProvider::OnViewFailed() { return s_onViewFailed; }

RewardedVideoProvider::RewardedVideoProvider(IRevardedConfigProvider& configProvider)
    : _configProvider(configProvider)
    , isReady_(core::Make<Common::ObservableValuePrivate<bool>>("RewardedVideoProvider.Ready", false,
                                                                _setReady)) {}

bool RewardedVideoProvider::Start(ResultCallback resultCallback, std::string placementID) {
    if (!IsPlatformReady()) {
        SetReady(false);
        return false;
    }
    // Settling has to come before the new callback is stored, or the new one would be answered as
    // skipped.
    if (_showRewardCallback) Settle(VideoViewResult::skiped, "RewardedVideoProvider.Replaced");
    _lastPlacementID = std::move(placementID);
    _showRewardCallback = std::move(resultCallback);
    // The callback is already stored here, so a report made from inside StartAction finds it.
    if (StartAction(_lastPlacementID)) return true;
    // The service refused: the caller hears false, so nothing may call back later.
    _showRewardCallback = nullptr;
    return false;
}

void RewardedVideoProvider::Settle(VideoViewResult result, const char* actionName) {
    ResultCallback callback = std::move(_showRewardCallback);
    // A moved-from std::function has an unspecified state, and Start and Waiting test this member,
    // so it is cleared explicitly.
    _showRewardCallback = nullptr;
    if (!callback) return;
    FApplication::BeforeUpdate().Add([callback = std::move(callback), result] { callback(result); },
                                     actionName);
}

void RewardedVideoProvider::SetReady(bool ready) {
    FApplication::BeforeUpdate().Add(
        core::Keep(this, [ready](RewardedVideoProvider& self) { self._setReady(ready); }),
        "RewardedVideoProvider.SetReady");
}

// Listeners of OnComplited are told even if no callback was waiting; when there is one, it runs
// first.
void RewardedVideoProvider::Complited(const std::string& placement) {
    ResultCallback callback = std::move(_showRewardCallback);
    _showRewardCallback = nullptr;
    FApplication::BeforeUpdate().Add(
        core::Keep(this,
                   [callback = std::move(callback), placement](RewardedVideoProvider& self) {
                       if (callback) callback(VideoViewResult::Complited);
                       self.OnComplited.Invoke(placement);
                   }),
        "RewardedVideoProvider.RewardedVideoAdRewardedEvent");
    MetricsController::LogCustomEvent("advertisement", CustomEventParam("reward", placement));
}

void RewardedVideoProvider::ViewFailed(const std::string& error) {
    // Runs at once, while the screen's result waits in the queue, so these listeners learn of the
    // failure first.
    s_onViewFailed.Invoke(error);
    Settle(VideoViewResult::failed, "RewardedVideoProvider.RewardedVideoAdRewardedEvent");
    MetricsController::LogCustomEvent("advertisement", CustomEventParam("failed", error));
}

// A close reported after Complited finds the slot empty, so it neither logs nor sends a second
// result.
void RewardedVideoProvider::ViewSkiped() {
    if (_showRewardCallback) core::Log::Message("Skiped");
    Settle(VideoViewResult::skiped, "RewardedVideoAdClosedEvent");
}

} // namespace Nimbra::Advertisement
