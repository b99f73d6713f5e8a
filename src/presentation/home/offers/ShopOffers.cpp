/*
 * Fills a scrolling holder with offer banners, stacks them by height and keeps the stack matched
 * to the profile's offers section. Set-up builds and places the banners first and connects to the
 * section's two signals last. From then on OfferAdded and OfferRemoved change the column, and a
 * banner's own onRemoved leads to BannerLeft. Signal and timer callbacks hold weak references,
 * since the tab or a banner may be gone when they run.
 */
#include "presentation/home/offers/ShopOffers.h"

#include "core/Deferred.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "framework/common/Timer.h"
#include "presentation/home/offers/FreeOffersBanner.h"
#include "presentation/home/offers/OfferBanners.h"
#include "presentation/home/offers/OfferShopBanner.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Metrics.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

ShopOffers::ShopOffers() = default;
ShopOffers::~ShopOffers() = default;

// Signals are bound last because OfferAdded needs the holder and the free banner, which
// CreateComponents makes.
void ShopOffers::SetUp() {
    Chain::SetUp();
    CreateComponents();
    BindEvents();
}

void ShopOffers::CreateComponents() {
    _title =
        UI::New<GUI::Helpers::TitleLine>(GUI::Helpers::TitleLineStyle::LargeGradient, "shop.offers", true);
    _title->Top(71.0f).AppendTo(*this);
    CreateBanners();
    RepositionBanners();
}

// Must run before RepositionBanners, which dereferences the free offers banner without a check.
// With no game state the column holds that banner alone.
void ShopOffers::CreateBanners() {
    _offersHolder = UI::New<UI::ScrollingZoneVertical>()
                        ->Style("width:100%;height:1785;top:180;")
                        .SetName("OffersHolder")
                        .AppendTo(*this)
                        .Ref();
    if (Progress::Game::HasState())
        for (const core::Ref<Progress::Offer>& offer :
             Progress::Game::State().Store().OffersSection().Offers())
            AddBanner(*offer);
    _adsOffersBanner = UI::New<FreeOffersBanner>();
    _adsOffersBanner->Style("center:0;top:1280;").AppendTo(*_offersHolder);
}

OfferShopBanner* ShopOffers::AddBanner(Progress::Offer& offer) {
    core::Ref<OfferShopBanner> banner = OfferBanners::Create(offer);
    if (!banner) return nullptr;
    banner->Center(-2.0f).AppendTo(*_offersHolder);
    banner->onRemoved.Connect([weak = core::Weak<ShopOffers>(this)](OfferShopBanner& gone) {
        if (ShopOffers* self = weak.Get()) self->BannerLeft(gone);
    });
    // Only a weak entry is kept here; the holder the banner was appended to keeps it alive after
    // the local reference ends.
    _banners.emplace_back(banner.Get());
    return banner.Get();
}

std::vector<OfferShopBanner*> ShopOffers::banners() const {
    std::vector<OfferShopBanner*> live;
    for (const auto& weak : _banners)
        if (OfferShopBanner* banner = weak.Get(); banner && !banner->IsRemoved()) live.push_back(banner);
    return live;
}

// Stacks by adding heights to a running top in whole units. Two banners 610 high sit at 35 and 645
// and leave y at 1255, so the free banner goes to 1280 and the scroll size is 1255 plus its height
// plus 100, times the point scale.
void ShopOffers::RepositionBanners() {
    const std::vector<OfferShopBanner*> live = banners();
    int y = static_cast<int>(kFirstTop);
    for (OfferShopBanner* banner : live) {
        // An entrance under way ends at once, or it would slide back to its old place.
        if (banner->animation()) banner->StopAnimation(false).SetOpacity(1.0f);
        banner->Top(static_cast<float>(y));
        y += static_cast<int>(banner->height().value);
    }
    _adsOffersBanner->Top(static_cast<float>(y) + kFreeBannerGap);
    if (live.size() >= 2)
        _offersHolder->SetScrollingZoneSize(
            UI::Metrics::pointScale *
            static_cast<float>(y + static_cast<int>(_adsOffersBanner->height().value) +
                               static_cast<int>(kScrollTail)));
}

void ShopOffers::Appear() {
    if (_title) _title->ShowAnimation();
    const std::vector<OfferShopBanner*> live = banners();
    // Banners enter one after another: indexes 0, 1 and 2 start after 0, 0.05 and 0.1 seconds. One
    // removed while its timer runs is skipped.
    for (size_t i = 0; i < live.size(); ++i)
        Nimbra::Common::Timer::Create(
            static_cast<float>(i) * kEntranceStagger,
            [weak = core::Weak<OfferShopBanner>(live[i])] {
                if (OfferShopBanner* banner = weak.Get(); banner && !banner->IsRemoved()) banner->Appear();
            },
            "show crate " + std::to_string(i));
    _adsOffersBanner->Appear();
}

void ShopOffers::OfferAdded(Progress::Offer& offer) {
    if (IsRemoved() || !offer.HaveBanner()) return;
    OfferShopBanner* banner = AddBanner(offer);
    if (!banner) return;
    // Placing comes before the entrance: RepositionBanners stops a running animation and sets full
    // opacity, which would cut the new banner's entrance short.
    RepositionBanners();
    banner->Appear();
}

void ShopOffers::OfferRemoved(Progress::Offer& offer) {
    if (IsRemoved() || !offer.HaveBanner()) return;
    // Matches are gathered first and removed afterwards, since removal changes _banners. Offers
    // are matched by address, not by content.
    std::vector<OfferShopBanner*> gone;
    for (OfferShopBanner* banner : banners())
        if (&banner->Offer() == &offer) gone.push_back(banner);
    // Each removal reports back through BannerLeft, which drops it and closes up.
    for (OfferShopBanner* banner : gone)
        banner->Remove();
}

void ShopOffers::BannerLeft(OfferShopBanner& banner) {
    // Entries whose banner has already been destroyed are swept out in the same pass. While the
    // tab itself is going, no layout is done.
    std::erase_if(_banners, [&](const core::Weak<OfferShopBanner>& weak) {
        OfferShopBanner* held = weak.Get();
        return !held || held == &banner;
    });
    if (!IsRemoved()) RepositionBanners();
}

void ShopOffers::BindEvents() {
    if (!Progress::Game::HasState()) return;
    Progress::GameProgress& profile = Progress::Game::State();
    // Remembered so that UnbingEvents disconnects from the profile the tokens came from, even if
    // the game holds another state by then.
    _profile = core::Weak<Progress::GameProgress>(&profile);
    Progress::OffersSection& section = profile.Store().OffersSection();
    _added = section.OnOfferAdded.Connect([weak = core::Weak<ShopOffers>(this)](Progress::Offer& offer) {
        if (ShopOffers* self = weak.Get()) self->OfferAdded(offer);
    });
    _removed = section.OnOfferRemoved.Connect([weak = core::Weak<ShopOffers>(this)](Progress::Offer& offer) {
        if (ShopOffers* self = weak.Get()) self->OfferRemoved(offer);
    });
}

void ShopOffers::UnbingEvents() {
    if (Progress::GameProgress* profile = _profile.Get()) {
        profile->Store().OffersSection().OnOfferAdded.Disconnect(_added);
        profile->Store().OffersSection().OnOfferRemoved.Disconnect(_removed);
    }
    _profile = {};
}

void ShopOffers::OnRemove() {
    UnbingEvents();
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
