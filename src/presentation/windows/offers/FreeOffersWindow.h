#pragma once
// The advert offers: five entries, each a reward earned by watching a number of
// rewarded adverts and then taken, and one more advert that draws five new entries at
// most every six hours. Counting, readiness, taking and refreshing are the
// collection's; the window follows it, and an advert's result still counts after the
// window has closed.
#include "presentation/kit/buttons/AdsGreenButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/windows/FullScreenWindow.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"

#include <vector>

namespace Tarvok::Common {
class RewardIconCompact;
}
namespace Tarvok::Progress {
class AdsOffer;
class AdsOffersCollection;
enum class AdsOfferLotState : int32_t;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Helpers {
class TitleLine;
}

namespace Tarvok::GUI::Components {

class FreeOffersWindow;

class FreeOfferLot : public Nimbra::UI::Panel {
public:
    static constexpr const char* VIEW_PLACEMENT = "AdsOffers.View";

    FreeOfferLot(Progress::AdsOffer& offer, FreeOffersWindow& owner);
    ~FreeOfferLot() override;

    Progress::AdsOffer& offer() const { return *_offer; }
    Nimbra::UI::Label& viewsLabel() const { return *_viewsLabel; }
    AdsGreenButton& adsButton() const { return *_adsButton; }
    LabelButton* rewardButton() const { return _rewardButton.Get(); }
    Nimbra::UI::Label* takedLabel() const { return _takedLabel.Get(); }

    // The advert button's action, and the take button's.
    void View();
    void Take();

protected:
    void SetUp() override;

private:
    void OnState(Progress::AdsOfferLotState state);
    void ShowViews();

    core::Ref<Progress::AdsOffer> _offer;
    core::Ref<Nimbra::UI::Label> _viewsLabel, _takedLabel;
    core::Ref<AdsGreenButton> _adsButton;
    core::Ref<Common::RewardIconCompact> _slot;
    core::Ref<LabelButton> _rewardButton;
    core::Ref<Nimbra::UI::TexturedRect> _bottomGlow, _topGlow;
};

class FreeOffersWindow : public FullScreenWindow {
public:
    static constexpr const char* REFRESH_PLACEMENT = "AdsOffers.Refresh";

    explicit FreeOffersWindow(Progress::AdsOffersCollection& adsOffers);
    ~FreeOffersWindow() override;

    std::string WindowsName() const override { return "FreeOffersWindow"; }
    void Refresh();

    const std::vector<core::Ref<FreeOfferLot>>& lots() const { return _lots; }
    RectedButton& blockedButton() const { return *_blockedButton; }
    AdsGreenButton& refreshButton() const { return *_refreshButton; }
    Helpers::ExpireTimer& refreshTimer() const { return *_refreshTimer; }

protected:
    void SetUp() override;

private:
    void RebuildLots();
    void OnAbleRefresh(bool able);

    Progress::AdsOffersCollection* _adsOffers;
    core::Ref<Helpers::TitleLine> _title;
    core::Ref<RectedButton> _blockedButton;
    core::Ref<Helpers::ExpireTimer> _refreshTimer;
    core::Ref<AdsGreenButton> _refreshButton;
    core::Ref<Nimbra::UI::Rect> _lotsContainer;
    std::vector<core::Ref<FreeOfferLot>> _lots;
};

} // namespace Tarvok::GUI::Components
