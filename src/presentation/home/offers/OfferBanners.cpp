/*
 * Turns an offer into its shop banner by double dispatch. Create passes a builder to the offer's
 * CreateBanner, and the builder has one method for each kind of banner prefab, so the method that
 * gets called settles which banner class is built. The builder keeps no state between calls. A new
 * kind of banner needs a method in the IOfferBanners interface and an override here.
 */
#include "presentation/home/offers/OfferBanners.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "presentation/home/offers/GoldOfferBanner.h"
#include "presentation/home/offers/JetOfferBanner.h"
#include "presentation/home/offers/NoviceEngineerShopBanner.h"
#include "presentation/home/offers/ScopedShopBanner.h"
#include "presentation/home/offers/ShopBundleBanner.h"
#include "presentation/home/offers/ShopOfferRLead.h"
#include "presentation/home/offers/ShopOfferSetOf3.h"
#include "presentation/home/offers/VIPOfferShopBanner.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {

// Builds the banner class each banner template names.
class BannerBuilder final : public Progress::IOfferBanners {
public:
    // Inside this class the method's name hides the banner class of the same name, so the class
    // has to be written with its Base:: qualifier. The same holds for the other overrides.
    core::Ref<core::Object> ShopBundleBanner(const Progress::OfferBannerBundlePrefab& prefab,
                                             Progress::Offer& offer) override {
        return UI::New<Base::ShopBundleBanner>(prefab, offer);
    }
    // The names part ways here: the prefab type does not carry the name of the banner it leads to,
    // so go by the method.
    core::Ref<core::Object> ShopOfferSetOf3(const Progress::OfferBannerBumblbeePrefab& prefab,
                                            Progress::Offer& offer) override {
        return UI::New<Base::ShopOfferSetOf3>(prefab, offer);
    }
    core::Ref<core::Object> NoviceEngineerShopBanner(const Progress::OfferBannerNovEngineerPrefab& prefab,
                                                     Progress::Offer& offer) override {
        return UI::New<Base::NoviceEngineerShopBanner>(prefab, offer);
    }
    core::Ref<core::Object> ShopOfferRLead(const Progress::OfferBannerRLeadPrefab& prefab,
                                           Progress::Offer& offer) override {
        return UI::New<Base::ShopOfferRLead>(prefab, offer);
    }
    core::Ref<core::Object> VIPOfferShopBanner(const Progress::OfferBannerVIPPrefab& prefab,
                                               Progress::Offer& offer) override {
        return UI::New<Base::VIPOfferShopBanner>(prefab, offer);
    }
    // The one-to-choose prefab is shown by the gold banner, which gives packs only to products
    // whose first reward is gold.
    core::Ref<core::Object> GoldOfferBanner(const Progress::OfferBannerOneToChoosePrefab& prefab,
                                            Progress::Offer& offer) override {
        return UI::New<Base::GoldOfferBanner>(prefab, offer);
    }
    core::Ref<core::Object> JetOfferBanner(const Progress::JetBannerPrefab& prefab,
                                           Progress::Offer& offer) override {
        return UI::New<Base::JetOfferBanner>(prefab, offer);
    }
    core::Ref<core::Object> SingleScopedBanner(const Progress::SingleScopedOfferBannerPrefab& prefab,
                                               Progress::Offer& offer) override {
        return UI::New<Base::SingleScopedBanner>(prefab, offer);
    }
};

} // namespace

core::Ref<OfferShopBanner> OfferBanners::Create(Progress::Offer& offer) {
    BannerBuilder builder;
    // The interface returns plain core::Object references, so the result is cast back to the
    // common banner type. The builder lives on this stack frame, and nothing may hold on to it
    // once the call returns.
    return offer.CreateBanner(builder).As<OfferShopBanner>();
}

} // namespace Tarvok::Emvironments::Base
