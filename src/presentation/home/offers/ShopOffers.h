#pragma once
// The shop's offers tab: one banner for each active offer that has one, in the
// offers' order, in a scrolling column that ends with the free offers banner. The
// column follows the offers while the tab lives: a new offer's banner enters at the
// foot, and a banner that leaves, whether its offer went or its time ran out, is
// dropped and the column closes up.
#include "presentation/home/offers/FreeOffersBanner.h"
#include "presentation/home/shop/ShopSubsection.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/drawables/ScrollingZone.h"

#include <vector>

namespace Tarvok::Progress {
class GameProgress;
class Offer;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

class OfferShopBanner;

class ShopOffers : public Nimbra::UI::Chain<ShopOffers, ShopSubsection> {
public:
    static constexpr float kFirstTop = 35.0f;
    static constexpr float kFreeBannerGap = 25.0f;
    static constexpr float kScrollTail = 100.0f;
    static constexpr float kEntranceStagger = 0.05f;

    ShopOffers();
    ~ShopOffers() override;

    std::string SubsectionName() const override { return "Shop.Offers"; }
    std::string ShopId() const override { return "store_offers"; }
    void Appear() override;

    // The banners still on the tab, in display order.
    std::vector<OfferShopBanner*> banners() const;
    FreeOffersBanner& adsOffersBanner() const { return *_adsOffersBanner; }
    Nimbra::UI::ScrollingZoneVertical& offersHolder() const { return *_offersHolder; }

    void OfferAdded(Progress::Offer& offer);
    void OfferRemoved(Progress::Offer& offer);
    void RepositionBanners();

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateComponents();
    void CreateBanners();
    OfferShopBanner* AddBanner(Progress::Offer& offer);
    void BannerLeft(OfferShopBanner& banner);
    void BindEvents();
    void UnbingEvents();

    core::Ref<GUI::Helpers::TitleLine> _title;
    // Weak: a banner may remove itself, and the tab only lists what is still there.
    std::vector<core::Weak<OfferShopBanner>> _banners;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> _offersHolder;
    core::Ref<FreeOffersBanner> _adsOffersBanner;
    core::Weak<Progress::GameProgress> _profile;
    core::Token _added, _removed;
};

} // namespace Tarvok::Emvironments::Base
