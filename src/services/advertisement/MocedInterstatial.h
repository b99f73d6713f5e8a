#pragma once
// An interstitial provider that needs no advert service: an empty full-screen quad
// covers the game for 3 s and the advert then counts as shown.
#include "services/advertisement/InterstatialVideoProvider.h"

namespace Nimbra::UI {
class TexturedRect;
}

namespace Nimbra::Advertisement {

class MocedInterstatial : public InterstatialVideoProvider {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr const char* kTimerName = "MocedInterstatial.StartAction";
    static constexpr const char* kQuadStyle = "width:100%;height:100%;padding:20;z-index:750;";

    MocedInterstatial(RewardedVideoProvider& rewarded, IInterstatialConfigProvider& config);
    ~MocedInterstatial() override;
    void Prepare() override;
    bool IsPlatformReady() const override { return true; }
    // The covering quad while an advert shows.
    UI::TexturedRect* Quad() const;

protected:
    bool StartAction(const std::string& placementID) override;

private:
    void HideQuad();
    core::Ref<UI::TexturedRect> quad_;
};

} // namespace Nimbra::Advertisement
