/*
 * Chooses the banner class for an offer by the kind stored in its banner prefab, and builds it
 * with that prefab and the offer. An offer without a banner gives null, so callers must check the
 * result.
 */
#include "home/offers/OfferBanners.h"

#include "home/offers/GoldOfferBanner.h"
#include "home/offers/JetOfferBanner.h"
#include "home/offers/NoviceEngineerShopBanner.h"
#include "home/offers/ScopedShopBanner.h"
#include "home/offers/ShopBundleBanner.h"
#include "home/offers/ShopOfferRLead.h"
#include "home/offers/ShopOfferSetOf3.h"
#include "home/offers/VIPOfferShopBanner.h"
#include "progress/offers/Offer.h"
#include "progress/offers/OfferPrefab.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Progress::OfferBannerKind;

core::Ref<OfferShopBanner> OfferBanners::Create(Progress::Offer& offer) {
    // Asked before the banner prefab is fetched, since the reference below presumes there is one.
    if (!offer.HaveBanner()) return nullptr;
    const Progress::OfferBannerPrefab& prefab = offer.Prefab().Banner();
    // There is no default label, so a compiler can warn when the enum gains a kind without a case
    // here.
    switch (prefab.Kind) {
    case OfferBannerKind::Bundle:
        return UI::New<ShopBundleBanner>(prefab, offer);
    case OfferBannerKind::SetOf3:
        return UI::New<ShopOfferSetOf3>(prefab, offer);
    case OfferBannerKind::NoviceEngineer:
        return UI::New<NoviceEngineerShopBanner>(prefab, offer);
    case OfferBannerKind::RLead:
        return UI::New<ShopOfferRLead>(prefab, offer);
    case OfferBannerKind::VIP:
        return UI::New<VIPOfferShopBanner>(prefab, offer);
    // The kind and class names differ here: a one-to-choose offer is shown by the gold banner.
    case OfferBannerKind::OneToChoose:
        return UI::New<GoldOfferBanner>(prefab, offer);
    case OfferBannerKind::Jet:
        return UI::New<JetOfferBanner>(prefab, offer);
    case OfferBannerKind::SingleScoped:
        return UI::New<SingleScopedBanner>(prefab, offer);
    }
    // Reached only by a kind that matches no case.
    return nullptr;
}

} // namespace Tarvok::Emvironments::Base
