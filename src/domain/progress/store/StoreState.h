#pragma once
// The "store" section: the special offers, the gold and uranium lots and the advert
// offers. Saved as {"offers": {...}, "ads_offers": {...}}; the lots are not saved.
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/ProgressComponent.h"
#include "domain/progress/store/StoreProduct.h"

namespace Tarvok::Progress {

class StoreState : public ProgressComponent {
public:
    static constexpr const char* JSON_OFFERS = "offers";
    static constexpr const char* JSON_ADS_OFFERS = "ads_offers";

    explicit StoreState(GameProgress& progress);

    CurrencySection& Currency() { return currency_; }
    Tarvok::Progress::OffersSection& OffersSection() { return offers_; }
    AdsOffersCollection& AdsOffers() { return adsOffers_; }

    void InitNew() override;
    void Parse(const core::Json& map) override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    void PlayerReady() override;
    void PushRequest(NotificationRequest& request) override;
    std::string ClassName() const override { return "Tarvok::Progress::StoreState"; }

private:
    CurrencySection currency_;
    Tarvok::Progress::OffersSection offers_;
    AdsOffersCollection adsOffers_;
};

} // namespace Tarvok::Progress
