#pragma once
// A special offer's template: a sale of rewards made once in a player's life, when
// its trigger fires. It names the trigger, the expiry rule, its products and the
// window and banner that show it. The template is shared configuration; what a
// profile did with it (fired, and when) lives in that profile's offers section.
#include "progress/offers/ExpireMethod.h"
#include "progress/offers/OfferConditions.h"
#include "progress/offers/OfferProduct.h"
#include "progress/offers/OfferTemplates.h"

#include <optional>

namespace Tarvok::Progress {

class Offer;

enum class OfferKind { Bundle, Single, OneToChoose };

class OfferPrefab : public core::Object {
public:
    // The keys of a template's saved state in the profile.
    static constexpr const char* JSON_UID = "uid";
    static constexpr const char* JSON_LAST_FIRE = "lf";
    static constexpr const char* JSON_EVENT_COUNTER = "ec";

    int32_t Uid() const { return _instanceHash; }
    const std::string& Name() const { return _name; }
    int32_t Duration() const { return _durationHours; }
    OfferKind Kind() const { return kind_; }
    const ExpireMethodPrefab& ExpireMethod() const { return *_expireMethod; }
    const LazyIcon& IconRect() const { return _iconRectData; }
    const OfferConditionPrefab& Condition() const { return *_condition; }
    bool HaveWindow() const { return _windowPrefab.has_value(); }
    bool HaveBanner() const { return _bannerPrefab.has_value(); }
    const OfferWindowPrefab& Window() const { return *_windowPrefab; }
    const OfferBannerPrefab& Banner() const { return *_bannerPrefab; }
    const std::vector<core::Ref<CustomOfferConfig>>& OfferConfigs() const { return offers_; }
    const std::vector<core::Ref<OfferProduct>>& OfferIaps() const { return offerIaps_; }

    // A new live offer of the template's kind.
    core::Ref<Offer> CreateOffer() const;

    // {"uid","name","kind":"bundle"|"single"|"oneToChoose","hours","icon","condition",
    //  "expire","window","banner","products":[...]}; throws ConfigError.
    static core::Ref<OfferPrefab> Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    int32_t _instanceHash = 0;
    std::string _name;
    int32_t _durationHours = 24;
    OfferKind kind_ = OfferKind::Bundle;
    core::Ref<ExpireMethodPrefab> _expireMethod;
    LazyIcon _iconRectData;
    core::Ref<OfferConditionPrefab> _condition;
    std::optional<OfferWindowPrefab> _windowPrefab;
    std::optional<OfferBannerPrefab> _bannerPrefab;
    std::vector<core::Ref<CustomOfferConfig>> offers_;
    std::vector<core::Ref<OfferProduct>> offerIaps_;
};

// "config/OffersCollection": every offer template in order.
class OffersCollection : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/OffersCollection";
    static core::Ref<OffersCollection> Load(const ConfigSource& source, const RewardPrefabContext& context);
    static core::Ref<OffersCollection> FromJson(const core::Json& collection, std::string_view file,
                                                const RewardPrefabContext& context);

    const std::vector<core::Ref<OfferPrefab>>& Offers() const { return offers_; }
    // The later of two templates with one uid wins.
    OfferPrefab* GetOfferByID(int32_t uid) const;
    OfferPrefab* GetByName(std::string_view name) const;

private:
    std::vector<core::Ref<OfferPrefab>> offers_;
};

} // namespace Tarvok::Progress
