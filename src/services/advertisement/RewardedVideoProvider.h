#pragma once
// The rewarded-advert entry point. A screen starts an advert for a placement and
// receives exactly one result on a later frame, even when its window or battle has
// gone by then. Readiness is observable and changes on the frame after the service
// reports it. A refused Start returns false and never calls back: the caller resumes
// whatever it paused for the advert.
#include "core/Ref.h"
#include "framework/events/Multicast.h"
#include "framework/observables/ObservableValuePrivate.h"
#include "services/advertisement/IAdvertisementConfigProvider.h"
#include "services/advertisement/VideoViewResult.h"

#include <functional>
#include <string>

namespace Nimbra::Advertisement {

class RewardedVideoProvider : public core::Object {
public:
    using ResultCallback = std::function<void(VideoViewResult)>;

    explicit RewardedVideoProvider(IRevardedConfigProvider& configProvider);

    // A start while an earlier advert still waits settles the earlier one as skipped.
    bool Start(ResultCallback resultCallback, std::string placementID);
    // Asks the service for a video; screens call it while IsReady is false.
    virtual void Prepare() {}
    virtual bool IsPlatformReady() const = 0;

    Common::IObservableValueProvider<bool>& IsReady() { return *isReady_; }
    bool CheckReady() const { return isReady_->Get(); }
    bool Waiting() const { return static_cast<bool>(_showRewardCallback); }
    const std::string& LastPlacement() const { return _lastPlacementID; }

    // Raised after every completed rewarded advert, with its placement.
    Events::Multicast<const std::string&> OnComplited;
    static Events::Multicast<const std::string&>& OnViewFailed();

    // What the service adapter reports.
    void SetReady(bool ready);
    void Complited(const std::string& placement);
    void ViewFailed(const std::string& error);
    void ViewSkiped();

protected:
    virtual bool StartAction(const std::string& placementID) = 0;
    IRevardedConfigProvider& _configProvider;

private:
    // Takes the pending callback out, so that a callback that starts the next advert
    // keeps its successor, and one that throws cannot run twice.
    void Settle(VideoViewResult result, const char* actionName);

    // The setter comes first: the value's constructor fills it.
    Common::ObservableValuePrivate<bool>::Setter _setReady;
    core::Ref<Common::ObservableValuePrivate<bool>> isReady_;
    std::string _lastPlacementID;
    ResultCallback _showRewardCallback;
};

} // namespace Nimbra::Advertisement
