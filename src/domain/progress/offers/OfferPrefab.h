#pragma once
// A special offer's template: a sale of rewards made once in a player's life, when
// its trigger fires. It names the trigger, the expiry rule, its products and the
// window and banner that show it. The template is shared configuration; what a
// profile did with it (fired, and when) lives in that profile's offers section.
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/OfferConditions.h"
#include "domain/progress/offers/OfferProduct.h"
#include "domain/progress/offers/OfferTemplates.h"

#include <unordered_map>

namespace Tarvok::Progress {

class Offer;

class OfferPrefab : public core::Object {
public:
    // The keys of a template's saved state in the profile.
    static constexpr const char* JSON_UID = "uid";
    static constexpr const char* JSON_LAST_FIRE = "lf";
    static constexpr const char* JSON_EVENT_COUNTER = "ec";

    int32_t Uid() const { return _instanceHash; }
    const std::string& Name() const { return _name; }
    int32_t Duration() const { return _durationHours; }
    const ExpireMethodPrefab& ExpireMethod() const { return *_expireMethod; }
    const LazyIcon& IconRect() const { return _iconRectData; }
    const OfferConditionPrefab& Condition() const { return *_condition; }
    bool HaveWindow() const { return _windowPrefab != nullptr; }
    bool HaveBanner() const { return _bannerPrefab != nullptr; }
    // The offer's window and shop banner, built by the screens' classes; none when
    // the template names none.
    core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const;
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const;
    const std::vector<core::Ref<CustomOfferConfig>>& OfferConfigs() const { return _offers; }
    const std::vector<core::Ref<OfferProduct>>& OfferIaps() const { return offerIaps_; }

    // A new live offer of the template's kind.
    virtual core::Ref<Offer> CreateOffer() const = 0;

    // {"uid","name","kind":"bundle"|"single"|"oneToChoose","hours","icon","condition",
    //  "expire","window","banner","products":[...]}; throws ConfigError.
    static core::Ref<OfferPrefab> Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    int32_t _instanceHash = 0;
    std::string _name;
    int32_t _durationHours = 24;
    core::Ref<ExpireMethodPrefab> _expireMethod;
    LazyIcon _iconRectData;
    core::Ref<OfferConditionPrefab> _condition;
    core::Ref<OfferWindowPrefab> _windowPrefab;
    core::Ref<_OfferBannerPrefab> _bannerPrefab;
    std::vector<core::Ref<CustomOfferConfig>> _offers;
    std::vector<core::Ref<OfferProduct>> offerIaps_;
};

// Sells the rewards of its first product as one bundle.
class OfferPrefabBundle final : public OfferPrefab {
public:
    core::Ref<Offer> CreateOffer() const override;
};

// Sells the first reward of its first product.
class OfferPrefabSingle final : public OfferPrefab {
public:
    core::Ref<Offer> CreateOffer() const override;
};

// Shows one lot per product; the player takes one.
class OfferPrefabOneToChoose final : public OfferPrefab {
public:
    core::Ref<Offer> CreateOffer() const override;
};

// "config/OffersCollection": every offer template in order.
class OffersCollection : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/OffersCollection";
    static core::Ref<OffersCollection> Load(const ConfigSource& source, const RewardPrefabContext& context);
    static core::Ref<OffersCollection> FromJson(const core::Json& collection, std::string_view file,
                                                const RewardPrefabContext& context);

    const std::vector<core::Ref<OfferPrefab>>& Offers() const { return _offers; }
    // The later of two templates with one uid wins.
    OfferPrefab* GetOfferByID(int32_t uid) const;
    OfferPrefab* GetByName(std::string_view name) const;

private:
    std::vector<core::Ref<OfferPrefab>> _offers;
    std::unordered_map<int32_t, OfferPrefab*> _dictionary;
};

} // namespace Tarvok::Progress
